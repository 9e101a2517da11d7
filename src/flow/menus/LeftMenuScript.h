// The menu panel that slides in from the left with two pages, the leaderboard and the tourney
// buttons. While it is open the game's clock stands still.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Animator;
class RectTransform;
class GameObject;
} // namespace engine

namespace tarvo {

class ButtonExt;
class GameManager;

class LeftMenuScript final : public engine::Component {
public:
    // The table of the two layouts, in the menu's reference units.
    static constexpr float LEADERBOARD_PORTRAIT_BUTTON_WIDTH = 60.95238f;
    static constexpr float LEADERBOARD_LANDSCAPE_BUTTON_WIDTH = 30.47619f;
    static constexpr float LEADERBOARD_PORTRAIT_BUTTON_HEIGHT = 34.7619f;
    static constexpr float LEADERBOARD_LANDSCAPE_BUTTON_HEIGHT = 17.38095f;
    static constexpr float MENU_BUTTON_PORTRAIT_Y = -150.0f;
    static constexpr float MENU_BUTTON_LANDSCAPE_Y = -50.0f;
    static constexpr float TOURNEY_BUTTON_PORTRAIT_Y = -195.19048f;
    static constexpr float TOURNEY_BUTTON_LANDSCAPE_Y = -72.59524f;
    static constexpr float LEFT_MENU_PORTRAIT_ANCHORED_X = -339.0476f;
    static constexpr float LEFT_MENU_LANDSCAPE_ANCHORED_X = -369.5238f;
    static constexpr float kSlideSeconds = 0.3f;

    static constexpr const char* kSlideIn = "leftMenuSlideInAnimation";
    static constexpr const char* kSlideOut = "leftMenuSlideOutAnimation";
    static constexpr const char* kPortraitSlideIn = "portraitLeftMenuSlideInAnimation";
    static constexpr const char* kPortraitSlideOut = "portraitLeftMenuSlideOutAnimation";

    engine::Animator* animator = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* background = nullptr;
    engine::GameObject* overlayImage = nullptr;
    engine::GameObject* LeftPanelTournamentContainer = nullptr;
    ButtonExt* LeftMenuTournamentButton = nullptr;
    GameManager* gm = nullptr;
    bool isPanelOpen = false;
    // Canvas pixels of one reference unit, chosen with the layout.
    float unit = 1.0f;
    float closedX = 0.0f;
    std::string slideInState;
    std::string slideOutState;
    int slideInHash = 0;
    int slideOutHash = 0;
    int portraitSlideInHash = 0;
    int portraitSlideOutHash = 0;
    int landscapeSlideInHash = 0;
    int landscapeSlideOutHash = 0;

    // Builds the panel (closed) under `parent`, drawn from `order` up, for the controller.
    static LeftMenuScript& Make(engine::GameObject& parent, int order, GameManager& gm);

    // The first run: the clock runs, the states are hashed and the layout is chosen for good.
    void Start() override;
    void setOrientationPositions(bool landscape);
    void OnLeftMenuButtonPressed();
    void OnLeftMenuTournamentButtonPressed();
    void OpenPanel(bool openOnLeaderboard);
    void ClosePanel();
    void ToggleTournamentAndRankPanel();
    bool IsPanelOpen() const { return isPanelOpen; }
    // Hides the controller's left-menu button, whatever `show` says.
    void ShowPanelButtons(bool show);

private:
    bool LeaderboardPageShown() const;
    void Pressed(bool leaderboard);
};

} // namespace tarvo
