// The popup that starts a classic game: the arrows step through the five classic difficulties,
// the choice is remembered for the next showing, and play starts the game at it.
#pragma once

#include "engine/core/Component.h"
#include "player/Difficulty.h"

namespace engine {
class Label;
} // namespace engine

namespace tarvo {

class GameManager;

class ClassicPopup final : public engine::Component {
public:
    engine::Label* DifficultyTMP = nullptr;
    GameManager* gm = nullptr;

    // Builds the popup (hidden) under `parent`, drawn from `order` up, for the controller.
    static ClassicPopup& Make(engine::GameObject& parent, int order, GameManager& gm);

    // Selects the remembered classic difficulty and shows it, over the tinted margins.
    void ShowClassicPopup();
    void OnLeftArrowPressed();
    void OnRightArrowPressed();
    void SetDifficulty(Difficulty difficulty);
    void OnPlayButtonPressed();
    void OnDismissClicked();
    // Hides it and takes the margins' tint away.
    void CloseClassicPopup();
    bool Shown() const;

private:
    void Step(int by);
    void ShowDifficulty();
};

} // namespace tarvo
