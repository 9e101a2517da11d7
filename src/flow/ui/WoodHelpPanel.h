// The help panel: five pages on a wood board that slides in over the paused game, with dots for
// the page shown, previous and next buttons, and a back button (and backdrop) that closes it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <array>
#include <memory>

namespace engine {
class Image;
class RectTransform;
class Texture;
} // namespace engine

namespace tarvo {

class ButtonExt;
class GameManager;

class woodUI_HelpPanel final : public engine::Component {
public:
    int minPageNumber = 1;
    int maxPageNumber = 5;
    int currentHelpScreen = 1;
    bool initialized = false;
    std::array<engine::GameObject*, 5> HelpScreens{};
    std::array<engine::Image*, 5> PageNavigationImages{};
    std::shared_ptr<engine::Texture> pageActivatedSprite;
    std::shared_ptr<engine::Texture> pageDeactivatedSprite;
    ButtonExt* BackButton = nullptr;
    ButtonExt* HelpPopupTintButton = nullptr;
    ButtonExt* PreviousButton = nullptr;
    ButtonExt* NextButton = nullptr;
    engine::RectTransform* HelpWoodPopUpRect = nullptr;
    engine::GameObject* HelpPopUpContainer = nullptr;
    std::array<float, 3> HelpWoodPopUpRectLocalPosition{};

    // Builds the panel (hidden) under `parent`, drawn from `order` up.
    static woodUI_HelpPanel& Make(engine::GameObject& parent, int order);

    // Opens the help: the first page, and the game paused behind it.
    void ShowGameHelpPopUp(GameManager& gm);
    void initGameHelp(GameManager& gm);
    void HideGameHelpPopUp(GameManager& gm, bool playClickSound);
    // Slides the panel in or out (the help objects' switch).
    void gameHelp_SetActive(bool show, GameManager& gm);
    void NextButtonClicked(GameManager& gm);
    void PreviousButtonClicked();
    void SaveInitialLocationOfPanelsThatAnimate();
    bool Shown() const;

private:
    void ShowPage(int page);
};

} // namespace tarvo
