// What the menus answer to the screen groups, the keys and the windows, and the pre-game popup.
#include "flow/GameManager.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "flow/Leaderboards.h"
#include "flow/SettingsScreens.h"
#include "flow/menus/BetweenGamesClass.h"
#include "flow/menus/ClassicPopup.h"
#include "flow/menus/LeftMenuScript.h"
#include "flow/menus/MenuObjects.h"
#include "flow/menus/PreGamePopup.h"
#include "flow/ui/ButtonExt.h"

namespace tarvo {

namespace {

// The menus as built so far; none before their first showing.
const MenuObjects* Built(const GameManagerState& gm)
{
    // Null until the menus exist, so callers test the result: closing then does nothing and a
    // question about visibility answers no.
    return gm.MenuObjectsHeld.get();
}

} // namespace

void GameManager::CloseClassicPopup(GameManagerState& /*gm*/)
{
    if (const MenuObjects* o = Built(*this)) {
        o->classicPopup->CloseClassicPopup();
    }
}

void GameManager::MenuObjectsHidden(GameManagerState& /*gm*/)
{
    CloseLeftMenu(*this);
    // However play was reached, its clock runs.
    GetScene().GetTime().SetTimeScale(1.0f);
}

void GameManager::ShowPanelButtons(GameManagerState& /*gm*/, bool show)
{
    if (const MenuObjects* o = Built(*this)) {
        o->leftMenu->ShowPanelButtons(show);
    }
}

void GameManager::BetweenGames(GameManagerState& /*gm*/)
{
    BetweenGamesClass& between = BetweenGamesClass::Instance();
    // The whole controller is passed on, since the between-games screen works on it and not on the
    // unused parameter.
    between.BetweenGames(*this);
    // The sign follows the difficulty however it was changed.
    between.DifficultySign(*this);
}

void GameManager::ShowSplashScreen(GameManagerState& /*gm*/)
{
    // The returned menus are not used here; the call is made for its effect, before the canvas is
    // switched on.
    MainMenu::Objects(*this);
    ScreenGroups.SplashScreenCanvas->SetActive(true);
}

void GameManager::HighScoreScreenBetweenGames(GameManagerState& /*gm*/)
{
    BetweenGamesClass::Instance().HighScoreScreenBetweenGames(*this);
}

void GameManager::SetCurrentMenu(GameManagerState& /*gm*/, MenuScreen menu)
{
    // Picks the overload with one argument, which does the work. Passing the state along would
    // call this method again without end. The other forwarding methods here follow the same
    // pattern.
    SetCurrentMenu(menu);
}

int GameManager::OptionMenuIndex(const GameManagerState& /*gm*/) const
{
    return optionMenuIndex;
}

void GameManager::StepMainMenuIndex(GameManagerState& /*gm*/, int by)
{
    int next = mainMenuIndex + by;
    // Label 1 is passed over: up from 2 lands on 0, down from 0 on 2.
    if (next == 1) {
        // SetMainMenuIndex turns 1 into 0, so without this jump a step down from 0 would land on 0
        // again and never reach 2.
        next = by < 0 ? 0 : 2;
    }
    SetMainMenuIndex(next);
}

void GameManager::StepOptionMenuIndex(GameManagerState& /*gm*/, int by)
{
    // The sum may leave the list at either end; SetOptionMenuIndex wraps it and passes over the
    // difficulty item when that is dead.
    SetOptionMenuIndex(optionMenuIndex + by);
}

void GameManager::optionMenuToggleButton(GameManagerState& /*gm*/, bool toggleForward)
{
    optionMenuToggleButton(toggleForward);
}

void GameManager::setOptionScreenValues(GameManagerState& /*gm*/)
{
    setOptionScreenValues();
}

bool GameManager::MainSettingsShown(const GameManagerState& /*gm*/) const
{
    const auto* screen = GetScene().FindComponent<MainSettingsScreen>();
    // With no settings screen in the scene the answer is no.
    return screen && screen->IsMainSettingsShowing();
}

void GameManager::HideMainSettings(GameManagerState& /*gm*/)
{
    MainSettingsScreen::Of(*this).HideMainSettingsScreen();
}

bool GameManager::LeftMenuOpen(const GameManagerState& /*gm*/) const
{
    const MenuObjects* o = Built(*this);
    return o && o->leftMenu->IsPanelOpen();
}

void GameManager::CloseLeftMenu(GameManagerState& /*gm*/)
{
    if (LeftMenuOpen(*this)) {
        // Built cannot be null here, because LeftMenuOpen answers yes only when the menus exist.
        Built(*this)->leftMenu->ClosePanel();
    }
}

void GameManager::PressLeftMenuLeaderboardPlay(GameManagerState& /*gm*/)
{
    // The button pointer may be null, in which case the press is dropped.
    if (engine::Button* play = MainMenu::Objects(*this).LeaderboardPlayButton) {
        play->Invoke();
    }
}

void GameManager::HideLeftMenuPanelButtons(GameManagerState& gm)
{
    ShowPanelButtons(gm, false);
}

bool GameManager::StartNewGameButtonShown(const GameManagerState& /*gm*/) const
{
    const MenuObjects* o = Built(*this);
    return o && o->StartNewGameButton.object->ActiveInHierarchy();
}

void GameManager::PressStartNewGame(GameManagerState& /*gm*/)
{
    MainMenu::Objects(*this).StartNewGameButton.button->InvokeClick();
}

void GameManager::OnLeaderboardPlayButtonClick(GameManagerState& /*gm*/)
{
    OnLeaderboardPlayButtonClick();
}

void GameManager::DrawAfterGameLeaderboard(GameManagerState& /*gm*/)
{
    // A scene without a leaderboard is allowed: drawing, showing and hiding then do nothing, and
    // AfterGameLeaderboardShown answers no.
    if (Leaderboards* board = GetScene().FindComponent<Leaderboards>()) {
        board->DrawFBLeaderBoard(*this);
    }
}

void GameManager::ShowAfterGameLeaderboard()
{
    if (Leaderboards* board = GetScene().FindComponent<Leaderboards>()) {
        board->GetGameObject().SetActive(true);
    }
}

bool GameManager::AfterGameLeaderboardShown() const
{
    const Leaderboards* board = GetScene().FindComponent<Leaderboards>();
    // Reads the board's own active flag, the one that the show and hide methods around it set.
    return board && board->GetGameObject().ActiveSelf();
}

void GameManager::HideAfterGameLeaderboard()
{
    if (Leaderboards* board = GetScene().FindComponent<Leaderboards>()) {
        board->GetGameObject().SetActive(false);
    }
}

void GameManager::SelectAfterGamePlayButton()
{
    setSelectedUiObject(MainMenu::Objects(*this).LeaderboardPlayButton);
}

void GameManager::ShowPreGamePopup()
{
    PreGamePopup& popup = *MainMenu::Objects(*this).preGamePopup;
    popup.SetMessage(PreGameMessage);
    // Message and action are set before the popup is shown, so it never appears with those of an
    // earlier showing. The action keeps a pointer to this controller, which must outlive it.
    popup.SetPlayButtonAction([this] { DismissPreGamePopup(); });
    popup.ShowPopup(true, *this, true);
}

void GameManager::HidePreGamePopup()
{
    // The popup is told to hide only when it is showing, so this may be called at any time, even
    // before the menus exist.
    if (const MenuObjects* o = Built(*this); o && o->preGamePopup->Shown()) {
        o->preGamePopup->ShowPopup(false, *this, true);
    }
}

} // namespace tarvo
