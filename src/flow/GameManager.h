// The game controller: the program's mode with the one operation that changes it, the per-frame
// loop, and what a game does from start-up to its end. Its state is public, in GameManagerState.
#pragma once

#include "economy/GameInventory.h"
#include "flow/ScoreSubmission.h"
#include "play/GameManagerState.h"
#include "player/PlayerEnums.h"
#include "services/DeepLinkHandler.h"
#include "tourney/UnopenedAddress.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Input;
class Label;
class Selectable;
class Toggle;
} // namespace engine

namespace tarvo {

class ButtonExt;
struct GameDialogs;
class SummaryPopup;
class TutorialManager;

class GameManager final : public GameManagerState,
                          public GoodieGame,
                          public BoardCanvasButtons,
                          public PauseScreens,
                          public Menus,
                          public DeepLinkHandler {
public:
    GameManager();
    ~GameManager() override;

    // ---- What the goodies in play ask of the launcher -------------------------------------
    bool GameLost() const override { return WeDied; }
    bool LauncherPieceWaiting() const override;
    TarvoType LauncherKind() const override { return CurrentTarvo.type; }
    void SetLauncherKind(TarvoType kind) override { CurrentTarvo.type = kind; }
    void CountInHand(TarvoType kind, int change) override;
    void PlayClickSound() override;
    void StoneLoopFollowsLoadedPieces() override;
    void LeavePauseScreen() override;
    // The inventory whose goodies act on this controller's launcher (the game's wiring makes it).
    GameInventory* Inventory = nullptr;
    // The goodie bars' buttons are the board canvas's.
    void ShowGoodieButtons(bool show) override;
    void ShowLeftGoodieButtons(bool show) override;
    void ShowPauseButton(bool show) override;
    void ShowLeftPauseButton(bool show) override;

    // ---- Play step, aiming and firing ------------------------------------------------------

    // One step of play: input, aim, the pieces' steps, and the wait after a lost game.
    void RunGame();
    // Reads the frame's input, steers the launcher and raises MouseClick on a tap.
    void MouseMove();
    // The steering value that turns the launcher: |a| in [0.0003, 1] turns it by 2 a AimSensitivity.
    void SteerLauncher(float a, bool steers);
    bool IsPointerOverFireZoneObject() const;
    // Nothing of the user interface is selected (there is no selection yet), so a click is play's.
    static bool clickIsntOnGameButton(const engine::GameObject* selected);
    // The level's first tap: the pre-game popup and the level sign go, the goodie bar comes.
    void DismissPreGamePopup() override;
    // The play button of the popup that ends the tutorial: on to the tournament platform.
    void DismissPreGamePopupTutorial();
    void DoBonus();
    // The board's resting pieces: which pictures show, and their idle blinking.
    void DrawBoardTarvos() override;
    // One cell's blinking; pictureShown is whether the cell's resting picture is drawn.
    void UpdateBoardTarvoPose(int col, int row, bool pictureShown);

    // ---- Start-up ---------------------------------------------------------------------------
    // The title mode and the wait for remote configuration; every later step runs from routines.
    // Only in the game scene (startsUpWithScene): bare scenes of tests drive the modes themselves.
    void Start() override;
    // Waits (once per frame) for remote configuration, then the forced update, the privacy
    // opt-in or initGameManager.
    engine::Routine waitForRemoteConfig();
    // The piece set, the layout state and the bounded waits that end in the first game.
    void initGameManager();
    // The three waits, each bounded by RewardVideoLoadTimeoutInSeconds: a rewarded video (the
    // advertisement manager has no network, so it fails at once), then the piece set.
    engine::Routine waitForRewardedVideoToLoadOrFailLoading();
    void showForceUpdateScreen();
    // The privacy opt-in over the game scene; accepting records it and goes on to initGameManager.
    void showPrivacyPolicyOptIn();
    void OnPrivacyPolicyPlayButtonPressed();
    // Starts the clock, seeds the generator, and starts the first game on the next frame.
    void completeInitGameManagerAfterLoadingRewardedVideo();
    void init();
    void initGestureTracker();
    // The low 32 bits of the local time in ticks (100 ns since the year 1).
    static std::uint32_t LocalTimeSeed();

    // ---- Piece sets -------------------------------------------------------------------------
    // Chooses the deep-link set while it is valid, else the remotely configured one, and loads it.
    void loadNewTarvoSetIfNeeded();
    // The tournament player's name, ids and pictures into the player record.
    void loadArenaPlayerInfo();
    // The set from the game's resources "Sprites/tarvosets/{0}/{0}_{1}".
    void loadTarvoSetByName(const std::string& name);
    // Downloads the set through the file cache "TarvoSets" (a routine); applied when it arrives,
    // or after the game in progress.
    engine::Routine loadRemoteTarvoSet(std::string baseurl, std::string tarvoset, std::string fileExtension,
                                       double hoursUntilCacheRefresh, int absoluteDateIDToRefreshCache);
    // Ignored unless it holds 16 pictures, none missing.
    void setNewTarvoset(const TarvoSet& pictures);
    // Applies a set that arrived during a game, once no game is in progress.
    void applyTarvoSetWhenGameIsDone();
    // Whether a game is in progress (a set arriving now waits for its end).
    bool GameInProgress() const;
    // Raised when a download ends: success and the pictures (none on failure).
    using TarvoSetListener = std::function<void(bool success, const TarvoSet& pictures)>;
    static int AddTarvoSetDoneLoadingListener(TarvoSetListener listener);
    static void RemoveTarvoSetDoneLoadingListener(int id);

    // ---- Matching, dropping and scoring ----------------------------------------------------------
    // What the shot that just arrived at (lockx, locky) did: color 0 to 7 a plain kind, TARVO_STONE
    // the stone's blast, 100 + k a wild card trying kind k. Any other value does nothing.
    void CheckForScore(int lockx, int locky, int color) override;
    // The one way the score grows; a score changed behind its check copy ends the game.
    void AddScore(int inc);
    // Sets the score and its check copy together (a new game starts from 0).
    void SetCheckedScore(int score);
    // The check copy of a score, and the score back from its check copy.
    static int ScoreCheckCopy(int score);
    static int ScoreFromCheckCopy(int checkCopy);
    // The largest award plausible now: ordinary play, or the level bonus of this level's shots.
    int MaxPlausibleAward() const;
    // The danger meter's step after a shot: past its length the ceiling (or the board) comes down;
    // short of it the tutorial may flash a group for the next piece.
    void DangerStep(bool flashHint) override;
    // A piece locked in at or below the bottom line: the game is lost.
    void LoseGameByLockIn() override;
    // The tutorial's hint: flash a group that a piece of this kind would complete.
    bool FlashGroupOfTarvosThatMatchesColor(int color);
    bool FlashGroupsOfTarvosThatMatchColorInPosition(int lockx, int locky, int color);

    // The only way the mode changes. A change is never refused.
    void SetMode(GameMode mode, SetGameModeType setGameModeType, GameMode newOldMode) override;
    // Back to OldMode, which stays as it is.
    void SetModeToOldMode();
    bool TarvoInGunReadyToBeFiredAndNotDead() const;

    // The per-frame entry: released keys, a re-layout when the usable size changed, then display.
    void Update() override;
    // One step of whatever the mode is.
    void display();
    void onOrientaionChanged();
    // The watched keys released in this frame, in the order they were released.
    std::vector<int> ReleasedWatchedKeys(const engine::Input& input) const;
    // Whether the score and game texts are drawn over this mode.
    static bool DrawsScore(GameMode mode);

    // Lays the play field out for the screen, the board and the player's zoom, then gives every
    // piece its visual (made on the first layout, reused after).
    void SetupPlayfieldLocations();
    void initalizeTarvosAndCreatePrefabsWhenNeeded();
    void setLastDifficultyAndPLayFieldLocationsAndBG(Difficulty difficulty);

    // Binds the drawing routines to the engine's screen.
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // The merchandise button: opens the shop address of remote configuration.
    void OnTarvoGearClicked();
    // The forced-update screen's button: the store page of remote configuration.
    void OnUpdateAppClicked();
    // Opens the address with the desktop; one it could not open is shown in the info window with
    // Copy and OK, in front of the controller's start-screen panels, which wait for it to close.
    void OpenAddress(const std::string& url);

    void ShowCursor(bool /*show*/) {}
    void subscribeToEvents() { subscribedToEvents = true; }
    void unSubscribeToEvents() { subscribedToEvents = false; }

    // ---- New game, levels and the piece sequence -------------------------------------------

    // A new game at the player's difficulty: counters, lives, statistics and the first level.
    void SetupNewGame();
    // Lays out and starts the current level (after SetupNewGame, after a won level, after a lost life).
    void nextLevel();
    // Lays out the board of a difficulty.
    void SelectDifficulty(Difficulty diff);
    // A random board of kRows coloured rows with Skulls skulls; both are cut to what the board holds.
    void RandomMap(int kRows, int Skulls);
    // The 1000-piece sequence and the points at which special pieces come.
    void SetupTarvoSequence();
    // The kind of the next piece to load; it is counted as in hand.
    TarvoType NextTarvo() override;
    void SetTopBarLevelName();
    // The level sign and level line of the level about to start at this difficulty.
    void SetLevelTexts(Difficulty diff);
    // The level's game number, and the generator seeded with it.
    void ChooseGameNumber();
    // The launcher and the lift take the first two pieces of the sequence.
    void LoadPiecesInHand();
    // Empties every cell and zeroes the level's counters.
    void ClearBoard();
    // Whether a position of the level order holds a level (the sets have MAX_PUZZLE_LEVELS).
    static bool LevelIsLeft(int position);
    // Moves the current level past levels that hold no pieces; past the last one no level is left.
    void SkipEmptyLevels();
    // The tutorial's level from remote configuration; the built-in one when that does not load.
    void LoadTutorialLevel();
    // The current level of the level files on the board; with no level left, an empty board.
    void BuildCurrentLevel();
    // The rows a random board gets from the player's setting on the current board shape.
    static int RandomBoardRows(int storedRows, int boardRows);

    // ---- Ceiling, loss, danger meter, lives and revive --------------------------------------

    // The lowest row (18 up to 1) with a piece in a live column; 0 when there is none.
    int LowestOccupiedRow() const;
    // The ceiling comes down one row (WallDrops was already increased); may lose the game.
    void SetupWallDrop() override;
    // The ceiling goes back up by up to numberOfLevelsToUnsink rows.
    void SetupWallRaise(int numberOfLevelsToUnsink);
    // The loss: every piece turns into a skull.
    void SetupSkullification();
    void FlashDangerBar(bool turnOn) override;
    void SetDangerbarTarvoSprite();
    void checkForTests();
    // The danger meter's ceiling drop: the meter starts again and the ceiling comes down a row.
    void DropCeiling();
    // Every piece of the lowest occupied row of rows 0 to 17 goes at once (a debug drop).
    void RemoveLowestRow();
    // A revive's help: the piece becomes a stone (a colour leaves the count).
    void TurnToStone(TarvoSprite& piece);
    void displayLives();
    // A lost game in time attack or puzzle: a remaining life plays the level again.
    void handleLives();
    static constexpr std::string_view kReviveOfferTitle = "Game Over";
    static constexpr std::string_view kReviveOfferText = "You didn't save all the Tarvos";
    // The offer panel with a video (when one is loaded and allowed), coins (free in the tutorial)
    // and a dismiss button that ends the game.
    void showReviveOffer(int lockedInTarvox, int lockedInTarvoy);
    // The offer panel's dismiss button: the action its caller gave.
    void OnOfferDismissButtonPressed();
    void ReviveGame(int lockedInTarvox, int lockedInTarvoy, const std::string& source);
    void DismissReviveOffer();
    static bool didDieFromWallDrop(int lockedInTarvox) { return lockedInTarvox == -1; }
    static bool shouldShowFreeReviveOffer() { return false; }

    // ---- The end of a game: score texts, the summary, high scores and the final submission ----

    // The ten stored high scores of a difficulty, place by place, as the high-score board reads
    // them: "score", "user" and a fresh "user_id".
    std::vector<std::map<std::string, std::string>> GetLeaderboardScoresAsList(Difficulty difficulty) const;
    std::vector<std::map<std::string, std::string>> GetLeaderboardScoresAsList() const;

    // The score, its last increment fading in and out, and the shots used, after every step.
    void ShowScore();
    // The score in the digits of the difficulty: seven for the long games, else five.
    static std::string ScoreDigits(int score, Difficulty difficulty);
    // A cleared board: the summary with the level bonus, which is then added to the score.
    void ShowScoreSummary(bool won);
    // The lost game's end: the tutorial's message, or the summary of the score alone.
    void ShowLostGameSummary();
    void showTutorialCompleteMsg(bool askToTryTutorialAgain);
    // The question after a lost tutorial game: yes plays it again, no goes on to the tournament.
    void AskToTryTutorialAgain(std::string_view question);
    // The level bonus of the shots left: 100 a shot, never below 100.
    int ShotsBonus() const;
    // The game-over check once the summary is submitted.
    void CheckHighScore();
    void TryToSubmitScoreToArena();
    void OnArenaSubmitScoreSuccess();
    void OnArenaSubmitScoreFailure(const std::string& reason);
    void OnArenaSubmitScoreSuccessMainThread();
    void OnArenaSubmitScoreFailureMainThread();
    void returnToArena();
    bool ConfirmScoreValidity() const;
    engine::Routine RetryArenaSubmitScore();
    // The end-of-game summary popup, made on first use.
    SummaryPopup& GetSummaryPopup();
    // The tutorial of the first game, made on first use.
    TutorialManager& TutorialManagerInstance();
    // A tutorial game that ends or is cut short: no tip shows again, and the finger stops.
    void SwitchOffTutorial();

    // ---- The saved game ---------------------------------------------------------------------
    // Stores the running game (during play only), counting the play time since the last save.
    void SaveGame();
    // The running game as a record, unchanged by it: a shot that has not finished is taken back
    // in the record only, so every record of a game in play passes the checks.
    Save CreateSaveRecord() const;
    // Reads the saved game, when it passes the checks, into `save`.
    void loadGameIntoMemory();
    // Restores `save` and plays on; then the file is deleted.
    void LoadGame();
    void DeleteSavedGame();
    void onResumeSavedGameClicked();
    void onDismissResumeSavedGame();
    // A fired shot has not finished: in flight, laying its row, blowing up, or the robot has not
    // yet brought the next piece to the launcher.
    bool ShotInProgress() const;

    // ---- Mulligan ---------------------------------------------------------------------------
    static constexpr std::string_view MULLIGAN_REFUSED = "You can't take a mulligan now.";
    static constexpr std::string_view MULLIGAN_IN_TOURNEY = "Mulligans aren't allowed during tournaments.";
    static constexpr std::string_view MULLIGAN_NO_SHOT_YET = "You haven't taken a shot yet!";
    static constexpr std::string_view MULLIGAN_ONLY_ONE = "You can't undo more than one shot.";
    static constexpr std::string_view MULLIGAN_NONE_LEFT = "You have no mulligans left.";
    // The player's request: refused with a message, or run.
    void RunMulliganOrShowProperMsg() override;
    // Takes a mulligan goodie and the last shot back.
    void RunMulligan();
    // The snapshot taken as the launcher fired back into the game.
    void mulliganLogic();

    // ---- Questions, messages, info windows and text entry -----------------------------------

    // The windows, built on first use (with the game screen's pause and help buttons wired).
    GameDialogs& Dialogs();
    // The wood panels' resting places, where their slides end.
    void SaveInitialLocationOfPanelsThatAnimate();

    // The info window with one button; its action runs after the window is gone.
    void ShowInfoWindow(std::string_view infoLabel, Action yes, std::string_view infoYesButtonText = "OK");
    void ShowInfoWindowWithYesNoButtons(std::string_view infoLabel, Action yes, Action no,
                                        std::string_view infoNoButtonText, std::string_view infoYesButtonText);
    // The same windows with a rich-text label (sprite and colour tags honoured).
    void ShowInfoWindowTextMesh(std::string_view infoLabel, Action yes, std::string_view infoYesButtonText = "OK");
    void ShowInfoWindowWithYesNoButtonsTextMesh(std::string_view infoLabel, Action yes, Action no,
                                                std::string_view infoNoButtonText, std::string_view infoYesButtonText);
    // The wooden popup: yes, no, or the backdrop (which answers no) slide it out, then run the answer.
    void ShowWoodUIInfoWindowWithYesNoButtons(std::string_view infoLabel, Action yesAction, Action noAction);
    void OnInfoButtonClick();
    void OnInfoNoButtonClick();
    void OnInfoTextMeshButtonClick();
    void OnInfoNoButtonTextMeshClick();
    void noButtonAction();
    void AddListenersToInfoYesButton(Action action);
    void AddListenersToInfoNoButton(Action action);
    void AddListenersToInfoYesButtonTextMesh(Action action);
    void AddListenersToInfoNoButtonTextMesh(Action action);
    void RemoveListenersFromInfoYesButton() { onInfoYesClickedEvent = {}; }
    void RemoveListenersFromInfoNoButton() { onInfoNoClickedEvent = {}; }
    void RemoveListenersFromInfoYesButtonTextMesh() { onInfoYesClickedEventTextMesh = {}; }
    void RemoveListenersFromInfoNoButtonTextMesh() { onInfoNoClickedEventTextMesh = {}; }
    // Whether a window's button is up, in the order the keys try them: the plain no, the plain OK,
    // the rich-text no, the rich-text OK.
    ButtonExt* FirstActiveInfoButton() const;

    // One frame of MODE_QUESTION and of MODE_MESSAGE.
    void DoQuestion();
    void DoMessage();
    void OnQuestionYesButtonClick();
    void OnQuestionNoButtonClick();
    void OnMessageOkButtonClick();
    void selectQuestionYeButtonAndHideLevelSign();
    // Asks whether to leave the game.
    void showQuitGamePromt();
    // Leaves the application.
    void Quitting();
    // Whether the question screen draws the game behind it (the questions asked during a game).
    static bool IsInGameQuestion(QUESTION question);
    // Opens the question screen over the given previous mode, its yes button selected.
    void AskQuestion(QUESTION question, GameMode oldMode);

    // One frame of the text-entry modes.
    void TextEntry();
    void OnOKButtonClick();
    void OnCancelButtonClick();
    // The new text-entry window, over whatever runs.
    void ShowTextEntryWindow(std::string_view title, std::string_view msg, std::string_view defaultInput,
                             Action okAction, Action cancelAction);
    void OnNewTextEntryOk();
    void OnNewTextEntryCancel();
    void runTextEntryButtonActionAndReset(const Action& action);
    bool TextEntryWindowShown() const;
    // Typed names are kept to this many characters (code points); comments to fewer than this.
    static constexpr std::size_t kLongestName = 28;
    static constexpr std::size_t kCommentLimit = 80;

    // Makes the control the user interface's selection (none clears it).
    void setSelectedUiObject(engine::Selectable* selected);
    // The four margins outside the safe area shown black at alpha / 256, or hidden.
    void TintIphoneXBackground(bool tintOn, int alpha);
    // The margins' tint behind the panels over a paused game: the shop and the revive offer.
    static constexpr int kPanelMarginTintAlpha = 220;
    // "Off", "SFX", "Music" or "SFX + Music".
    std::string getSoundValueText() const;

    // ---- Popups before the menu and the first-run screens -----------------------------------
    // The beta testers' welcome over the screen (nothing in the game's flow opens it).
    void showBetaWelcome();
    void OnBetaWelcomePlayButtonPressed();
    void OnPopUpDidNotFillInfoOKPressed();
    // A name or e-mail field missing, empty, or holding only the zero-width space an empty field
    // of rich text keeps.
    bool isBetaEmailOrNameInputEmpty() const;
    static bool validateEmail(std::string_view email);
    // A popup goes up in front of the menu (the action shows it) or comes down (the action goes on).
    void showPopupBeforeMenu(const std::function<void()>& action);
    void hidePopupBeforeMenu(const std::function<void(GameManager&)>& action);
    void OnClaimSevenDayReward();
    // The feedback forms, filled with who the player is, and the sibling game's banner.
    void OnReportBugClicked();
    void OnFeatureRequestClicked();
    void OnSendGeneralInputClicked();
    void OnTarvoKeplowCrossSellBannerClicked();
    // The form's address (a remote key) filled with the player's id, e-mail and name, each escaped
    // for a link, and the kind of feedback.
    static std::string FeedbackFormLink(const std::string& formKey, std::string_view kind);
    // The step that prepares the menu's popups (nothing in the game's flow runs it).
    void popupsBeforeMenu();

    // ---- Pause and the preference handlers -----------------------------------------------------
    int PauseMenuIndex() const { return pauseMenuIndex; }
    // Wraps round the pause menu's labels and highlights the one at the index.
    void SetPauseMenuIndex(int index);
    // Pauses a game in progress (nothing after a loss or while paused already).
    void pauseGame();
    void ResumePausedGame();
    void pauseGameAndShowHelp();
    void ResumePausedGameFromHelp();
    // The per-frame steps of MODE_PAUSE, MODE_PAUSE_GAME_PLAY, MODE_ADJUST_AIM_SENSITIVITY and
    // MODE_PAUSE_GAMEPLAY_CONT_ANIM.
    void Paused();
    void PauseGamePlay();
    void AdjustAimerFlow();
    void pauseGamePlayConinueAnimations();
    // Asks "Really end this game?".
    void showAbortGameMessage();
    void toggleAimer();
    void changeBackgroundAction();
    void SelectBackground(bool random);
    void PlayNavigationSoundOnSelection();
    // The pause and help switches of the screen groups.
    void ShowAllPauseObjects(bool show);
    void ShowAllHelpObjects(bool show);
    // The wood panels the two switches above slide in and out.
    void gameSettings_SetActive(GameManagerState& gm, bool show) override;
    void gameHelp_SetActive(GameManagerState& gm, bool show) override;
    // The pause screen's controls.
    void OnPauseButtonClick();
    void OnPauseResumeGameButtonClick();
    void OnPauseEndGameButtonClick();
    void OnPauseQuitAndExitButtonClick();
    void OnPauseChangeBackgroundButtonClick();
    void OnPauseToggleAimerButtonClick();
    void OnPauseShowTarvoChartButtonClick();
    void OnPauseUseMulliganButtonClick();
    void OnPauseSaveGameButtonClick();
    void OnPauseGamePreferencesButtonClick();
    void OnPauseControlButtonClick();
    void OnHelpButtonClick();
    void OnPauseSoundToggleButtonClick();
    void OnPauseAudioSettingsClick();
    void OnPauseMusicVolumeSliderValueChanged(float volume);
    void OnPauseSfxVolumeSliderValueChanged(float volume);
    // The older preferences page's controls.
    void OnPrefVolumeUpButtonClick();
    void OnPrefVolumeDownButtonClick();
    void OnPrefGameSpeedUpButtonClick();
    void OnPrefGameSpeedDownButtonClick();
    void OnPrefsMinimumFramePeriodUpButtonClick();
    void OnPrefsMinimumFramePeriodDownButtonClick();
    void OnPrefsSoundToggleButtonClick();
    void OnPrefReverbEffectToggleValueChanged(bool on);
    void OnPrefsPlayerStatsWarnToggleValueChanged(bool on);
    void OnPrefsAskAboutCheeseToggleValueChanged(bool on);
    void OnPrefsEvilJourneyToggleValueChanged(bool on);
    void OnPrefsShowPauseSignToggleValueChanged(bool on);
    void OnPrefsNoDongToggleValueChanged(bool on);
    void OnPrefsDangerFlashToggleValueChanged(bool on);
    void OnPrefsNoChildAimerToggleValueChanged(bool on);
    void OnPrefsShowTarvoGearToggleValueChanged(bool on);
    void OnPrefsAlwaysPlayPleaseToggleValueChanged(bool on);
    void OnPrefsUseBkg7ToggleValueChanged(bool on);
    void OnPrefsAutoUseBigSmallTarvoGraphicsToggleValueChanged(bool on);
    void OnPrefsUseBigTarvoGraphicsToggleValueChanged(bool on);
    void OnPrefsUseSmallTarvoGraphicsToggleValueChanged(bool on);
    void OnPrefsTexFilterNearestToggleValueChanged(bool on);
    void OnPrefsTexFilterLinearToggleValueChanged(bool on);
    void OnPrefsOkButtonClick();
    // The game speed one step up or down from `speed` (the step grows tenfold with each decade).
    static float GameSpeedStep(float speed, bool up);
    // The older preferences page's texts, buttons and toggles (PrefsPage builds and draws them).
    engine::Label* PrefsVolumeText = nullptr;
    engine::Label* PrefsSoundToggleButtonText = nullptr;
    engine::Label* PrefsGameSpeedText = nullptr;
    engine::Label* PrefsMagicTarvoFrequencyText = nullptr;
    engine::Label* PrefsFrameDelayTextText = nullptr;
    ButtonExt* VolumeUpButton = nullptr;
    ButtonExt* VolumeDownButton = nullptr;
    ButtonExt* PrefsOkButton = nullptr;
    engine::Toggle* ReverbEffectToggle = nullptr;
    engine::Toggle* PrefPlayerStatsWarn = nullptr;
    engine::Toggle* PrefsAskAboutCheeseToggle = nullptr;
    engine::Toggle* PrefsEvilJourneyToggle = nullptr;
    engine::Toggle* PrefsShowPauseSignToggle = nullptr;
    engine::Toggle* PrefsNoDongToggle = nullptr;
    engine::Toggle* PrefsDangerFlashToggle = nullptr;
    engine::Toggle* PrefsNoChildAimerToggle = nullptr;
    engine::Toggle* PrefsShowTarvoGearToggle = nullptr;
    engine::Toggle* PrefsAlwaysPlayPleaseToggle = nullptr;
    engine::Toggle* PrefsUseBkg7Toggle = nullptr;
    engine::Toggle* PrefsAutoUseBigSmallTarvoGraphicsToggle = nullptr;
    engine::Toggle* PrefsUseBigTarvoGraphicsToggle = nullptr;
    engine::Toggle* PrefsUseSmallTarvoGraphicsToggle = nullptr;

    // ---- Menus and mode buttons ----------------------------------------------------------------
    MenuScreen CurrentMenu() const { return currentMenu; }
    // Both list menus' highlights go to their first labels, then the screen's own set-up.
    void SetCurrentMenu(MenuScreen menu);
    int MainMenuIndex() const { return mainMenuIndex; }
    // Wraps round the labels; label 1 is never highlighted (it gives label 0).
    void SetMainMenuIndex(int v);
    int OptionMenuIndex() const { return optionMenuIndex; }
    // Wraps round the labels, passing over the difficulty while no classic one is selected.
    void SetOptionMenuIndex(int v);
    void setOptionScreenValues();
    // Steps the highlighted options item's value (or the character on the chooser).
    void optionMenuToggleButton(bool toggleForward);
    // The difficulty's display name; "" for a value that is no difficulty.
    std::string GetStringFriendlyDifficulty(Difficulty difficulty) const;
    // (current + inc) modulo MaxDifficulty, never negative; a negative maximum means 9, and a
    // maximum of 0 leaves current + inc as it is.
    static Difficulty IncrementDifficulty(Difficulty current, int inc, int MaxDifficulty);
    // The difficulty sign's step: 0 to 7 round, never Armageddon.
    void difficultySignClick();
    // The menu controls.
    void OnNewGameButtonClick();
    void OnMobileClassicButtonClicked();
    void OnMobilePuzzleButtonClicked();
    void OnMobileTimeAttackButtonClicked();
    void OnMobileJourneyButtonClicked();
    void OnStartChildTourneyButtonClick();
    void OnStartEasyTourneyButtonClick();
    void OnStartMediumTourneyButtonClick();
    void OnStartHardTourneyButtonClick();
    void OnStartEvilTourneyButtonClick();
    void OnStartArmageddonTourneyButtonClick();
    void OnOptionsButtonClick();
    void OnSelectCharacterButtonClick();
    void OnHighscoressButtonClick();
    void OptionsBack();
    void OnOptionsGameTypeButtonClick();
    void OnOptionDifficultyButtonClick();
    void OnOptionsMusicButtonClick();
    void OnDifficultySignClick();
    void OnShowHighscores();
    void OnLeaderboardDifficultySignClick();
    // Puts the invitation on the clipboard (the desktop has no share sheet) and says so.
    void OnLeaderboardShareClick();
    void OnLeaderboardPlayButtonClick();
    void OnLeaderboardScoresLoaded() {}
    void OnMainSettingsClicked();
    // The coin balance's button turns the main page to its coins panel.
    void OnMobileGoldBalanceButtonPressed();
    // The play field's zoom, only while the launcher's piece waits in a game not lost.
    void OnZoomClicked();
    // Steps the landscape zoom: none, one, two, none.
    void onLandscapeZoomClicked();
    // Stores the player's landscape zoom, reports it and lays the field out again.
    void LandscapeZoomModeSet(LANDSCAPE_ZOOM_MODE mode);
    // The zoom button's icon: zoom out from the most zoomed view, zoom in from any other.
    void SetZoomIcon();
    // The pre-game popup before a level, its play action the level's first tap.
    void ShowPreGamePopup();
    void HidePreGamePopup();

    // ---- What the menus answer to the screens, the keys and the windows ------------------------
    void CloseClassicPopup(GameManagerState& gm) override;
    void MenuObjectsHidden(GameManagerState& gm) override;
    void ShowPanelButtons(GameManagerState& gm, bool show) override;
    void BetweenGames(GameManagerState& gm) override;
    void ShowSplashScreen(GameManagerState& gm) override;
    void HighScoreScreenBetweenGames(GameManagerState& gm) override;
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
    void OnLeaderboardPlayButtonClick(GameManagerState& gm) override;
    void DrawAfterGameLeaderboard(GameManagerState& gm) override;
    // The high-score board, as it shows after a game.
    bool AfterGameLeaderboardShown() const;
    void ShowAfterGameLeaderboard();
    void HideAfterGameLeaderboard();
    // Its play button becomes the selection.
    void SelectAfterGamePlayButton();

    // ---- Keyboard ------------------------------------------------------------------------------
    // One watched key released in this frame (or pressed for a button), handled by the mode.
    void keyup(int key);
    // The pre-game popup's play: the tutorial's closing popup stands on the rich-text window, whose
    // OK it presses; a level's popup goes with the level's first tap.
    void PlayPreGamePopup();

    // ---- Deep links ---------------------------------------------------------------------------
    // A link's parameters acted on: a bonus pack (coins and goodies, each amount from 1 to a cap) or
    // a piece set (https addresses and plain names only); true when it was. checkUserID refuses a
    // link for another player, checkIfPromoExpired a promotion used before or past its day; a
    // refusal shows its message only when showErrorMessage.
    bool HandleDeepLink(const DeepLinkParameters& parameters, bool checkIfPromoExpired, bool checkUserID,
                        bool showErrorMessage) override;
    // The link's "userID" is the player's own id or backend id (an empty one is nobody's).
    static bool IsCorrectUserID(const DeepLinkParameters& parameters);
    // True for a link without a promotion code, past its expiration day, or whose code was accepted
    // for a day not yet past (promoHasBeenUsed); otherwise the code's day is kept when
    // savePromoUsedIfNotExpired, so the code is accepted once.
    static bool HasPromoExpired(const DeepLinkParameters& parameters, bool savePromoUsedIfNotExpired,
                                bool& promoHasBeenUsed);
    // The messages, in the rich-text info window with its OK button.
    void drawInvalidMessage(bool showErrorMessage);
    void drawExpiredMessage(bool promoHasBeenUsed, bool showErrorMessage);
    // The title, the description and a line for each goodie (and the coins of "gold") given.
    void drawCongratsMessage(const DeepLinkParameters& parameters);

    // ---- Cut scenes ---------------------------------------------------------------------------
    // False: no cut scene is put into the game's flow.
    static bool showOpeningAnimation() { return false; }
    static bool showLosingAnimation() { return false; }
    static bool showWinningAnimation() { return false; }
    // True while the cut scene has not ended; once it has, its flags are cleared.
    static bool handleCutSceneFlags();
    // What each cut scene's end does; the cut-scene manager holds the first three for the game's
    // controller while it lives. Every one clears the cut scene's flags.
    void OnOpeningAnimationDismiss();
    void OnLosingAnimationDismiss();
    void OnWinningAnimationDismiss();
    void OnRotationAnimationDismiss();

private:
    void KeyInPlay(int key);
    void KeyInPause(int key);
    void KeyBetweenGames(int key);
    void KeyInOtherModes(int key);
    // Q's quit question, straight, without a change of mode reported; No goes back to `from`.
    void AskToQuitFrom(GameMode from);
    // The board as it stands: the game screen, the lift's step, the robot's and the launcher's pieces.
    void DrawFrozenBoard();
    // The end of the game the end-game question confirmed: the summary over the still animating board.
    void EndGameFromQuestion();
    void ShowQuestionObjects(bool show);
    void ShowMessageObjects(bool show);
    void ShowTextEntryObjects(bool show);
    void ShowUnopenedAddress(std::string_view heading, const std::string& address);
    void ShowWhereToUpdate(std::string_view heading, const std::string& address);
    void BindCutSceneDismissActions();
    void UnbindCutSceneDismissActions();

    // The zoomed board window kept from the last zoomed layout, re-applied on applyOrthoLeftTop.
    engine::Vec2 m_zoomedOrthoLeftTop;
    bool m_pieceVisualsMade = false;
    SummaryPopup* m_summaryPopup = nullptr;
    std::unique_ptr<TutorialManager> m_tutorial;
    UnopenedAddress::Opener m_opener{[this](std::string_view heading, const std::string& address) {
        ShowUnopenedAddress(heading, address);
    }};
    UnopenedAddress::Opener m_storeOpener{[this](std::string_view heading, const std::string& address) {
        ShowWhereToUpdate(heading, address);
    }};
};

} // namespace tarvo
