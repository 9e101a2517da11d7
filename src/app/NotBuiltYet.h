// The one placeholder for the parts of the game that are not built yet: each part says once in the
// log that it is missing, and the game goes on as it does without it.
#pragma once

#include "play/GameSeams.h"

#include <set>
#include <string_view>
#include <vector>

namespace tarvo {

class NotBuiltYet final : public Menus {
public:
    // Each part as the README's "What it does not do" names it.
    static constexpr std::string_view kMenus =
        "run its menus between games: the splash, the between-games screen, the high scores";

    // The parts that the seams served here stand for, in the seams' order.
    std::vector<std::string_view> PartsServed(const GameSeams& seams) const;

    void CloseClassicPopup(GameManagerState& gm) override;
    void ShowPanelButtons(GameManagerState& gm, bool show) override;
    void BetweenGames(GameManagerState& gm) override;
    void ShowSplashScreen(GameManagerState& gm) override;
    void HighScoreScreenBetweenGames(GameManagerState& gm) override;
    // What the keys ask of the menus: nothing is shown, nothing answers.
    void SetCurrentMenu(GameManagerState& gm, MenuScreen menu) override;
    int OptionMenuIndex(const GameManagerState& gm) const override;
    void StepMainMenuIndex(GameManagerState& gm, int by) override;
    void StepOptionMenuIndex(GameManagerState& gm, int by) override;
    void optionMenuToggleButton(GameManagerState& gm, bool toggleForward) override;
    void setOptionScreenValues(GameManagerState& gm) override;
    bool MainSettingsShown(const GameManagerState& gm) const override;
    void HideMainSettings(GameManagerState& gm) override;
    bool LeftMenuOpen(const GameManagerState& gm) const override;
    void CloseLeftMenu(GameManagerState& gm) override;
    void PressLeftMenuLeaderboardPlay(GameManagerState& gm) override;
    void HideLeftMenuPanelButtons(GameManagerState& gm) override;
    bool StartNewGameButtonShown(const GameManagerState& gm) const override;
    void PressStartNewGame(GameManagerState& gm) override;
    void DrawAfterGameLeaderboard(GameManagerState& gm) override;
    void OnLeaderboardPlayButtonClick(GameManagerState& gm) override;

private:
    void Missing(std::string_view part);

    std::set<std::string_view> m_logged;
};

} // namespace tarvo
