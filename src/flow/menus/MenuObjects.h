// The menu side of the game scene, on its own canvas between the game and its windows: the
// splash, the main page with its mode buttons and difficulty sign, the older list menus, the
// classic popup and the left menu; and the pre-game popup over the play field. The controller
// builds them on first use.
#pragma once

#include "flow/ui/DialogKit.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class ScrollSnap;
class GameObject;
class Label;
} // namespace engine

namespace tarvo {

class ClassicPopup;
class GameManager;
class LeftMenuScript;
class PreGamePopup;

struct MenuObjects {
    // Drawing orders in the windows' layer, behind the game's windows (GameDialogs): the splash
    // and main page, the left menu over them, the popups over both.
    static constexpr int kSplashOrder = 10;
    static constexpr int kPageOrder = 12;
    static constexpr int kLeftMenuOrder = 18;
    static constexpr int kPopupOrder = 24;

    engine::GameObject* canvas = nullptr;

    // The main page: the coin balance over a view of five panels (a classic game: the new-game
    // panel with the difficulty sign in its box, its start button and the classic popup's button;
    // puzzle; time attack; journey; the coins and goodies held), its arrows, the high scores and
    // the settings.
    static constexpr int kMainPagePanels = 5;
    static constexpr int kCoinsPanel = 4;
    DialogKit::WoodButton GoldBalanceButton;
    engine::ScrollSnap* MainPagePanels = nullptr;
    DialogKit::WoodButton PreviousPanelButton;
    DialogKit::WoodButton NextPanelButton;
    engine::Label* CoinsPageBalance = nullptr;
    std::array<engine::Label*, 4> GoodieBalances{};
    engine::GameObject* NewGamePanel = nullptr;
    engine::GameObject* DifficultyBox = nullptr;
    DialogKit::WoodButton DifficultySignButton;
    DialogKit::WoodButton StartNewGameButton;
    DialogKit::WoodButton ClassicButton;
    DialogKit::WoodButton PuzzleButton;
    DialogKit::WoodButton TimeAttackButton;
    DialogKit::WoodButton JourneyButton;
    DialogKit::WoodButton SettingsButton;
    DialogKit::WoodButton HighScoresButton;

    // The older list menus, each a column of labels on buttons (their containers stay hidden;
    // the keys move their highlights). The options menu's value labels sit beside its items.
    std::vector<DialogKit::WoodButton> mainMenuLabels;
    std::vector<DialogKit::WoodButton> optionMenuLabels;
    engine::Label* OptionGameTypeValue = nullptr;
    engine::Label* OptionDifficultyValue = nullptr;
    engine::Label* OptionSoundValue = nullptr;

    ClassicPopup* classicPopup = nullptr;
    PreGamePopup* preGamePopup = nullptr;
    LeftMenuScript* leftMenu = nullptr;
    // The controller's button that opens the left menu on its leaderboard page, and that page: the
    // high-score board, whose button plays (after a game it goes back to the menu).
    DialogKit::WoodButton LeftMenuButton;
    engine::GameObject* ScoreBoardPage = nullptr;
    engine::Button* LeaderboardPlayButton = nullptr;
};

namespace MainMenu {

// A menu colour of the controller's (red, green, blue, alpha).
inline engine::Color ItemColor(const std::array<float, 4>& rgba)
{
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// The controller's menus, built (hidden) on first use and wired to its handlers.
MenuObjects& Objects(GameManager& gm);
// The coins panel's lines of the goodies held, each by its display name.
void ShowGoodieBalances(GameManager& gm);

} // namespace MainMenu

} // namespace tarvo
