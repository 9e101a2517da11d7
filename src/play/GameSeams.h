// What the board's pieces and the controller ask of the parts of the game around them, one small
// interface for each part, and the record of who answers; the game's bootstrap wires every one.
// Each call hands over the controller it comes from (a run makes a new one for every game scene).
#pragma once

#include "base/GameMode.h"
#include "base/TarvoType.h"
#include "player/Difficulty.h"
#include "services/DeepLinkHandler.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

class GameManagerState;
class GoodieShop;

// What shots, pieces and the clock ask of the game controller, which implements it.
class BoardController {
public:
    // What the shot that just arrived at (lockx, locky) did: color 0 to 7 a plain kind, TARVO_STONE
    // the stone's blast, 100 + k a wild card trying kind k. Any other value does nothing.
    virtual void CheckForScore(int lockx, int locky, int color) = 0;
    // The danger meter's step after a shot: past its length the ceiling (or the board) comes down;
    // short of it the tutorial may flash a group for the next piece.
    virtual void DangerStep(bool flashHint) = 0;
    // A piece locked in at or below the bottom line: the game is lost.
    virtual void LoseGameByLockIn() = 0;
    // The kind of the next piece to load; it is counted as in hand.
    virtual TarvoType NextTarvo() = 0;
    // The ceiling comes down one row (WallDrops was already increased); may lose the game.
    virtual void SetupWallDrop() = 0;
    virtual void FlashDangerBar(bool turnOn) = 0;
    // The level's first tap: the pre-game popup and the level sign go, the goodie bar comes.
    virtual void DismissPreGamePopup() = 0;
    // The only way the mode changes. A change is never refused.
    virtual void SetMode(GameMode mode, SetGameModeType setGameModeType, GameMode newOldMode) = 0;
    // The board's resting pieces: which pictures show, and their idle blinking.
    virtual void DrawBoardTarvos() = 0;

protected:
    ~BoardController() = default;
};

// The tutorial's steps over the game: shown as the tutorial game goes on, hidden when it ends.
class TutorialSteps {
public:
    // A piece that has locked into the board tells it with true.
    virtual void ShowTutorial(GameManagerState& gm, bool calledAfterTarvoLockedIn) = 0;
    virtual void HideTutorial(GameManagerState& gm) = 0;

protected:
    ~TutorialSteps() = default;
};

// The saved game: the board kept before each shot for a mulligan, and the save dropped when a game
// is over.
class SavedGame {
public:
    virtual void SetupMulligan(GameManagerState& gm) = 0;
    virtual void DeleteSavedGame(GameManagerState& gm) = 0;

protected:
    ~SavedGame() = default;
};

// Goodies: a shot switches off the goodie in use; the board canvas closes the two goodie bars
// (right- and left-hand) after each layout.
class Goodies {
public:
    virtual void SwitchOffGoodies(GameManagerState& gm) = 0;
    virtual void ShowGoodieBarButtons(GameManagerState& gm, bool show) = 0;
    virtual void ShowLeftGoodieBarButtons(GameManagerState& gm, bool show) = 0;

protected:
    ~Goodies() = default;
};

// The game screen's background: it spins when a board is cleared, and the pause moves it on to
// the next one (or a random one).
class Background {
public:
    virtual void SpinBackground(GameManagerState& gm) = 0;
    virtual void SelectBackground(GameManagerState& gm, bool random) = 0;

protected:
    ~Background() = default;
};

// The menus between games: each frame of their modes runs their step; the menu's objects, shown or
// hidden, take the classic popup and the left menu's panel buttons with them.
class Menus {
public:
    virtual void CloseClassicPopup(GameManagerState& gm) = 0;
    // The menu's objects have gone: the left menu closes and the game's clock runs again.
    virtual void MenuObjectsHidden(GameManagerState& gm) = 0;
    // The left menu's panel buttons (its own button goes whatever `show` says).
    virtual void ShowPanelButtons(GameManagerState& gm, bool show) = 0;
    // One frame of MODE_BETWEENGAMES, and of MODE_POPUP_BEFORE_MENU after the splash canvas.
    virtual void BetweenGames(GameManagerState& gm) = 0;
    virtual void ShowSplashScreen(GameManagerState& gm) = 0;
    // One frame of MODE_DISPLAY_HIGHSCORES_AFTER_GAME.
    virtual void HighScoreScreenBetweenGames(GameManagerState& gm) = 0;
    // What the keys and the windows ask of the menus: the list menus' screen and highlights, the
    // options' values, the settings screen, the left menu and its leaderboard, the start of a new game and the
    // after-game leaderboard with its play.
    virtual void SetCurrentMenu(GameManagerState& gm, MenuScreen menu) = 0;
    virtual int OptionMenuIndex(const GameManagerState& gm) const = 0;
    virtual void StepMainMenuIndex(GameManagerState& gm, int by) = 0;
    virtual void StepOptionMenuIndex(GameManagerState& gm, int by) = 0;
    virtual void optionMenuToggleButton(GameManagerState& gm, bool toggleForward) = 0;
    virtual void setOptionScreenValues(GameManagerState& gm) = 0;
    virtual bool MainSettingsShown(const GameManagerState& gm) const = 0;
    virtual void HideMainSettings(GameManagerState& gm) = 0;
    virtual bool LeftMenuOpen(const GameManagerState& gm) const = 0;
    virtual void CloseLeftMenu(GameManagerState& gm) = 0;
    virtual void PressLeftMenuLeaderboardPlay(GameManagerState& gm) = 0;
    virtual void HideLeftMenuPanelButtons(GameManagerState& gm) = 0;
    virtual bool StartNewGameButtonShown(const GameManagerState& gm) const = 0;
    virtual void PressStartNewGame(GameManagerState& gm) = 0;
    virtual void OnLeaderboardPlayButtonClick(GameManagerState& gm) = 0;
    // Draws the after-game board (the high-score step shows it).
    virtual void DrawAfterGameLeaderboard(GameManagerState& gm) = 0;

protected:
    ~Menus() = default;
};

// The wood settings and help panels in their in-game views: they slide in when the pause and help
// screens show, and out when they go. The controller, whose windows they are, answers.
class PauseScreens {
public:
    virtual void gameSettings_SetActive(GameManagerState& gm, bool show) = 0;
    virtual void gameHelp_SetActive(GameManagerState& gm, bool show) = 0;

protected:
    ~PauseScreens() = default;
};

// The aim controls over a paused game, and the done of their sensitivity screen.
class AimControls {
public:
    virtual bool AimControlsShown(const GameManagerState& gm) const = 0;
    virtual void ShowAimControls(GameManagerState& gm) = 0;
    virtual void DismissAimControls(GameManagerState& gm) = 0;
    virtual void AimSensitivityDone(GameManagerState& gm) = 0;

protected:
    ~AimControls() = default;
};

// The piece chart: opened over the game (it goes back to the mode given), and drawn each frame
// of MODE_CHART.
class PieceChart {
public:
    virtual void OpenPieceChart(GameManagerState& gm, GameMode returnMode) = 0;
    virtual void TarvoChart(GameManagerState& gm) = 0;

protected:
    ~PieceChart() = default;
};

// The social tourney's steps: its start from the left menu's tourney page, its final, results and
// round start (MODE_TOURNEYFINAL, MODE_TOURNEYRESULTS, MODE_TOURNEYROUNDSTART), and the end of its
// round between games.
class SocialTourneySteps {
public:
    virtual void StartTourney(GameManagerState& gm, Difficulty difficulty) = 0;
    virtual void ShowTourneyFinal(GameManagerState& gm) = 0;
    virtual void ShowTourneyResults(GameManagerState& gm) = 0;
    virtual void TourneyGameStart(GameManagerState& gm) = 0;
    // One frame of MODE_BETWEENGAMES while a tourney runs: the game just played ends its round.
    virtual void EndRound(GameManagerState& gm) = 0;
    // While a tourney runs, a new game is not counted as played.
    virtual bool TourneyIsRunning() const = 0;
    // A new game scene: the last one was left, and a tourney under way with it.
    virtual void GameSceneLeft(GameManagerState& gm) = 0;

protected:
    ~SocialTourneySteps() = default;
};

// The player's record in the online backend, and the grants operators send through its mailbox.
class OnlineRecord {
public:
    // At start-up: the backend's sign-in and database come up, and the grants in the player's
    // mailbox go to `grants` from then on.
    virtual void StartOnlineRecord(DeepLinkHandler& grants) = 0;
    // The player's profile written whole as the user record, after a sign-in when needed.
    virtual void WriteNewUser(GameManagerState& gm) = 0;
    // `grants` goes: grants wait in the mailbox for the next start-up.
    virtual void StopGrants(const DeepLinkHandler& grants) = 0;

protected:
    ~OnlineRecord() = default;
};

// What a game asks of the tournament platform. Its answers may come on any thread.
class MatchPlatform {
public:
    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string& reason)>;
    // Progression key to value.
    using UpdateDict = std::map<std::string, std::string>;

    virtual bool InMatch() const = 0;
    // The score so far of the match being played.
    virtual void ReportMatchScore(int score) = 0;
    virtual void AbortMatch() = 0;
    virtual void SubmitScore(int score, Success onSuccess, Failure onFailure) = 0;
    virtual void DisplayResults(int score) = 0;
    // False when the platform cannot take the player back.
    virtual bool ReturnToArena() = 0;
    // The progression store (the summary's new bests).
    virtual void UpdateProgression(const UpdateDict& values, Success onSuccess, Failure onFailure) = 0;

protected:
    ~MatchPlatform() = default;
};

// Who answers each seam. None may be left empty.
struct GameSeams {
    TutorialSteps* tutorial = nullptr;
    SavedGame* savedGame = nullptr;
    Goodies* goodies = nullptr;
    // What the goodies in play ask of the shop.
    GoodieShop* goodieShop = nullptr;
    Background* background = nullptr;
    Menus* menus = nullptr;
    PauseScreens* pause = nullptr;
    AimControls* aimControls = nullptr;
    PieceChart* pieceChart = nullptr;
    SocialTourneySteps* socialTourney = nullptr;
    OnlineRecord* onlineRecord = nullptr;
    MatchPlatform* platform = nullptr;

    // The names of the seams nothing serves.
    std::vector<std::string_view> Unwired() const;
};

} // namespace tarvo
