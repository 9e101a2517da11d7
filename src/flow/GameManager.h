// The game controller: the board and pieces of the game in progress, its score and counters, the
// program's mode with the one operation that changes it, and the per-frame loop.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "flow/GameManagerHooks.h"
#include "flow/GameMode.h"
#include "play/TarvoDecorations.h"
#include "play/TarvoSprite.h"
#include "play/TarvoType.h"
#include "play/TouchGestures.h"
#include "player/Difficulty.h"
#include "tourney/ScoreSubmission.h"

#include <array>
#include <chrono>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Input;
class Texture;
} // namespace engine

namespace tarvo {

struct GameScreenObjects;
class SummaryPopup;

// How the pieces of a drop leave the board (sound or parachute).
enum DropType : std::int32_t {
    DropType_Wee = 0,
    DropType_Whistle = 1,
    DropType_ParachuteOpening = 2,
    DropType_OpenParachute = 3,
};

// The board grids: 19 x 19, indexed [column][row]; only kBallColumns x kBallRows cells are live.
constexpr int kGridSize = 19;
template <class T> using BoardGrid = std::array<std::array<T, kGridSize>, kGridSize>;

// The controller's state is public: the game's other classes read and write it directly.
class GameManager final : public engine::Component {
public:
    GameManager();

    // Constants of the class.
    static constexpr int MAX_LIVES = 3;
    static constexpr float FIRST_DELTA_X_LIMIT = 1.0f;
    static constexpr int SCREENWIDTH = 400; // the 400 x 300 logical screen
    static constexpr int SCREENHEIGHT = 300;
    static constexpr int MAX_PUZZLE_LEVELS = 50;
    static constexpr int NUM_BKGS = 30;
    // Marks of the matching work grid.
    static constexpr int TARVO_TEST_ME = 299;
    static constexpr int TARVO_MATCH = 298;
    static constexpr int TARVO_TRANSPORT = 297;
    static constexpr int TARVO_AFFECTED = 296;
    static constexpr int TARVO_ROOTED = 295;
    static constexpr std::string_view END_THIS_GAME_QUESTION = "Really end this game?";
    static constexpr std::string_view TUTORIAL_DONE_POPUP_MSG = "Awesome!\n\nNow let's play for real!";
    static constexpr std::string_view TUTORIAL_NOT_WON_DONE_POPUP_MSG = "Ok!\n\nNow let's play for real!";
    static constexpr int kWatchedKeyCount = 45;

    // Mode state.
    GameMode Mode = MODE_PLAYGAME;
    GameMode OldMode = MODE_PLAYGAME;   // the remembered previous mode
    GameMode PauseMode = MODE_PLAYGAME; // where the pause screen returns to
    int framePlayGameModeWasSet = 0;    // engine frame at which MODE_PLAYGAME was last entered
    MenuScreen currentMenu = MenuScreen_Main;

    // Input of the current frame.
    bool MouseClick = false;      // a tap that fires or confirms; whoever acts on it clears it
    bool mouseButtonDown = false; // a press that steers the launcher is held
    float lastTouchDeltaX = 0.0f;
    char16_t LastChar = 0; // 0 for none
    std::array<int, kWatchedKeyCount> validKeyCodes{};

    // Board.
    BoardGrid<TarvoType> MapValue{};
    BoardGrid<TarvoSprite> AnimTarvo;         // the piece of each cell while it animates
    BoardGrid<TarvoSprite> TarvoOnTarvoBoard; // the resting piece drawn for each cell
    BoardGrid<int> Pose{};                    // resting pieces' idle frame
    BoardGrid<std::int64_t> PoseChangeTime{}; // and when it changes
    BoardGrid<int> MulliganMap{};             // the board before the last shot
    int WallDrops = 0;                        // rows the ceiling has come down

    // Pieces outside the grid.
    TarvoSprite CurrentTarvo; // in the launcher
    TarvoSprite VatorTarvo;   // the next piece, on the lift
    TarvoSprite RobotTarvo;   // held by the robot
    TarvoSprite Aimer;
    TarvoSprite PauseHint;
    std::array<TarvoSprite, 5> AnimRowBuilder;

    // Piece visuals: the template every piece's visual is an instance of, the object they live
    // under, and the pictures of each kind in pose order (Geji stands in for a kind with none).
    engine::Prefab TarvoPrefab = TarvoDecorations::BuildTemplate;
    engine::GameObject* TarvoContainer = nullptr;
    using TarvoPictures = std::vector<std::shared_ptr<engine::Texture>>;
    TarvoPictures JakeSprites;
    TarvoPictures ZodSprites;
    TarvoPictures MidoribeSprites;
    TarvoPictures GejiSprites;
    TarvoPictures SunnySprites;
    TarvoPictures MildredSprites;
    TarvoPictures SpikeSprites;
    TarvoPictures SkullSprites;
    TarvoPictures StoneSprites; // closed (pose 0) and glowing
    TarvoPictures RowBuilderSprites; // plain (pose 0) and lit
    std::shared_ptr<engine::Texture> Geji;
    // The stone's explosion: its twelve flames and the three orbiters circling a stone.
    std::array<engine::GameObject*, 12> Explosion{};
    std::array<engine::GameObject*, 3> Orbiter{};

    // Counters of the level. TarvoCount counts kinds 0 to 7 on the board and in launcher and lift.
    std::array<int, kCountedKinds> TarvoCount{};
    int TotalTarvos = 0;
    int TotalMatches = 0;
    int MaxMatch = 0;
    int TotalDrops = 0;
    int MaxDrops = 0;
    int TarvosUsed = 0;
    int TarvosAllowed = 0;

    // Drop style of the current fall.
    tarvo::DropType DropType = DropType_Wee;
    int NumOfParachutesAllowed = 0;

    // Piece sequence.
    std::array<TarvoType, 1000> TarvoSequence{};
    int SequenceStep = 0;
    std::array<int, 100> MagicTarvoPoint{};
    int MagicStep = 0;
    int MagicWrap = 0;
    std::array<int, kCountedKinds> LastSeen{};
    std::array<TarvoSprite, kCountedKinds> LastSeenTarvoSprites;
    std::array<std::vector<std::unique_ptr<TarvoSprite>>, kCountedKinds> LastSeenLittleTarvoSprites;

    // Score.
    int Score = 0;
    int CryptScore = 0; // the transformed second copy of the score
    int OldScore = 0;
    int IncScore = 0;
    float IncScoreColor = 0.0f;
    int ScoreAtLastLevelEnd = 0;
    bool CheesyScore = false; // the score was made with help

    // Game end and bonus.
    bool WeDied = false;
    float EndTimer = 0.0f;
    float SinkTimer = 0.0f;
    float BonusTimer = 0.0f;
    int BonusStep = 0;
    bool ShowingBonus = false;
    bool PlayFanfare = false;

    // Mulligan.
    TarvoType OldNextTarvo = TARVO_JAKE;
    TarvoType OldCurrentTarvo = TARVO_JAKE;
    int OldCounter = 0;
    int OldMullScore = 0;
    int OldCryptScore = 0;
    int OldWallDrops = 0;
    int OldTotalTarvos = 0;
    std::array<int, kCountedKinds> OldTarvoCount{};
    bool JustMulliganed = false;
    std::int8_t TotalMulligans = 0;

    // Game identity and time.
    int GameNumber = 0; // seeds the game
    std::string GameSessionId;
    std::chrono::system_clock::time_point GameStartOrResumeTime{};
    double CalculatedElapsedGameSecondsInLastSave = 0.0;
    Difficulty LastDifficulty = DIFF_CHILD;
    int BkgNumber = 0;
    bool FirstTimeWait = false; // the level waits for the first tap

    // Launcher: radians from 0.17 to 2.97059, straight up is pi / 2.
    float GunAngle = 1.570795f;
    float AimSensitivity = 1.0f;

    // ---- Play step, aiming and firing ------------------------------------------------------
    static constexpr float kMinGunAngle = 0.17f;
    static constexpr float kMaxGunAngle = 2.97059f;
    // A lost game's wait before the summary, in timing units, unless a tap ends it.
    static constexpr float kEndWait = 150.0f;
    // The pieces-per-screen value of the last steered frame, read by the full-screen layout.
    static inline int WinX = 0;
    TouchGesturesSimplified gestureTracker;
    ClickAndDragTouchScript Firezone;
    // The device's landscape steering-wheel turn of this frame, in radians, fed by a gyroscope
    // when the device has one.
    float gyroSteeringWheelRotation = 0.0f;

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
    void DismissPreGamePopup();
    // The play button of the popup that ends the tutorial: on to the tournament platform.
    void DismissPreGamePopupTutorial();
    void DoBonus();
    // The board's resting pieces: which pictures show, and their idle blinking.
    void DrawBoardTarvos();
    // One cell's blinking; pictureShown is whether the cell's resting picture is drawn.
    void UpdateBoardTarvoPose(int col, int row, bool pictureShown);
    // Hands the first tap of a level and the robot's errand to the hooks the launcher calls.
    bool WirePlayHooks();

    // ---- Start-up ---------------------------------------------------------------------------
    // The title mode and the wait for remote configuration; every later step runs from routines.
    // Only in the game scene (startsUpWithScene): bare scenes of tests drive the modes themselves.
    void Start() override;
    bool startsUpWithScene = false;
    // Waits (once per frame) for remote configuration, then the forced update, the privacy
    // opt-in or initGameManager.
    engine::Routine waitForRemoteConfig();
    // The piece set, the layout state and the bounded waits that end in the first game.
    void initGameManager();
    // The three waits, each bounded by RewardVideoLoadTimeoutInSeconds: a rewarded video (the
    // advertisement manager has no network, so it fails at once), then the piece set.
    engine::Routine waitForRewardedVideoToLoadOrFailLoading();
    void showForceUpdateScreen();
    // Stores the running version; true when it differs from the one stored (an update or a new
    // install). The start screen and the game scene share it, so only the first run reports.
    static bool StoreRunningVersion();
    // The version check and the fetch with its time-out, owned by `owner`; resumed once per frame.
    static engine::Routine WaitForRemoteConfiguration(engine::Component& owner);
    // The privacy opt-in over the game scene; accepting records it and goes on to initGameManager.
    void showPrivacyPolicyOptIn();
    void OnPrivacyPolicyPlayButtonPressed();
    // Replaces the seed taken from the current time (the command line's --seed).
    std::optional<std::uint32_t> startupSeed;
    // Starts the clock, seeds the generator, and starts the first game on the next frame.
    void completeInitGameManagerAfterLoadingRewardedVideo();
    void init();
    void initGestureTracker();
    // The low 32 bits of the local time in ticks (100 ns since the year 1).
    static std::uint32_t LocalTimeSeed();
    // Set while start-up goes on to the first game: a second acceptance does nothing.
    bool initGameManagerStarted = false;

    // ---- Piece sets -------------------------------------------------------------------------
    // 16 pictures: the first pictures of Jake, Zod, Midoribe, Geji, Sunny, Mildred, Spike and
    // Skull, then their second pictures.
    static constexpr std::size_t kTarvoSetSize = 16;
    using TarvoSet = std::vector<std::shared_ptr<engine::Texture>>;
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
    TarvoSet tarvoSetToLoad;
    // Sets may also come from file:// addresses (tests); the game itself downloads over https only.
    static inline bool tarvoSetsFromFiles = false;
    // Raised when a download ends: success and the pictures (none on failure).
    using TarvoSetListener = std::function<void(bool success, const TarvoSet& pictures)>;
    static int AddTarvoSetDoneLoadingListener(TarvoSetListener listener);
    static void RemoveTarvoSetDoneLoadingListener(int id);

    // Screen.
    engine::Vec2 resolution; // the usable size last laid out for
    bool IsLandscape = false;
    bool applyOrthoLeftTop = false; // forces a re-layout on the next frame

    // The game screen's scene objects (camera, canvas, pictures and texts), built on first use by
    // GameScreen::Objects.
    std::shared_ptr<GameScreenObjects> GameScreenObjectsHeld;

    // Flags of start-up.
    bool remoteTarvoSetLoaded = false;
    bool loadTarvoSetWhenGameIsDone = false;
    bool popupBeforeMenuShowing = false;
    bool checkedResumeSavedGame = false;
    bool subscribedToEvents = false;

    // Lists set at creation.
    std::array<std::string, kDifficultyCount> difficultyNames{"Child",       "Easy",   "Medium",  "Hard",      "Evil",
                                                              "Time Attack", "Puzzle", "Journey", "Armageddon"};
    std::array<tarvo::DropType, 4> dropTypesProbability{DropType_Wee, DropType_Whistle, DropType_ParachuteOpening,
                                                        DropType_OpenParachute};
    std::string TextEntryTitle = "CONGRATULATIONS!";
    std::string TextEntryMessage = "Enter your score, exalted one:";
    int numOfChangesAllowed = 1;
    // Menu colours as red, green, blue, alpha.
    std::array<float, 4> disabledMenuItemColor{0.3764706f, 0.3764706f, 0.40784314f, 1.0f};
    static constexpr std::array<float, 4> selectedMenuItemColor{0.972549f, 0.0f, 0.0f, 1.0f};
    static constexpr std::array<float, 4> unSelectedMenuItemColor{0.3764706f, 0.0f, 0.0f, 1.0f};
    static constexpr std::array<std::string_view, 8> QuestionStr{
        "Really end this game?",
        "Really end this game and exit Tarvo?",
        "Really clear scores for this difficulty level?",
        "CHEESE WARNING:  Really use the aimer?",
        "CHEESE WARNING:  Really use the aimer?",
        "Really clear all cheesy scores for this difficulty level?",
        "CHEESE WARNING:  Really take a mulligan?",
        "Really rest all statistics for this player?",
    };
    static constexpr float retrySeconds = 1.0f;

    // The parts of the game that shots, scoring and the clock call into.
    GameManagerHooks hooks;

    // ---- Matching, dropping and scoring ----------------------------------------------------------
    // Set while a wild card tries its kinds: silences the lock-in sound.
    static inline bool NoLockin = false;
    // Awards above this in play are taken for a tampered score.
    static constexpr int kBiggestPlayAward = 20000;
    // What the shot that just arrived at (lockx, locky) did: color 0 to 7 a plain kind, TARVO_STONE
    // the stone's blast, 100 + k a wild card trying kind k. Any other value does nothing.
    void CheckForScore(int lockx, int locky, int color);
    // A cell of the matching grid: a live column and any of the 19 rows.
    static bool LegalSpace(int x, int y);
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
    void DangerStep(bool flashHint);
    // A piece locked in at or below the bottom line: the game is lost.
    void LoseGameByLockIn();
    // The tutorial's hint: flash a group that a piece of this kind would complete.
    bool FlashGroupOfTarvosThatMatchesColor(int color);
    bool FlashGroupsOfTarvosThatMatchColorInPosition(int lockx, int locky, int color);

    // The only way the mode changes. A change is never refused.
    void SetMode(GameMode mode, SetGameModeType setGameModeType, GameMode newOldMode);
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
    // The picture a resting piece of this kind shows first.
    std::shared_ptr<engine::Texture> FirstPictureOf(TarvoType kind, int pose) const;
    // The object the pieces' visuals live under, made on first use.
    engine::GameObject& PieceContainer();

    // Binds the drawing routines to the engine's screen.
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // The merchandise button: opens the shop address of remote configuration.
    void OnTarvoGearClicked();
    // The forced-update screen's button: the store page of remote configuration.
    void OnUpdateAppClicked();

    void ShowCursor(bool /*show*/) {}
    void subscribeToEvents() { subscribedToEvents = true; }
    void unSubscribeToEvents() { subscribedToEvents = false; }

    // ---- New game, levels and the piece sequence -------------------------------------------
    static constexpr std::string_view ARMAGEDDON_PRE_GAME_MESSAGE =
        "Armageddon<size=20%>\n<size=50%>Don't Take your time!\nThe danger bar fills up even if you don't shoot.";
    // Gaps between special pieces, by the player's MagicFrequency; 0 means none.
    static constexpr std::array<int, 5> MagicSpacing{0, 400, 100, 20, 5};
    // What the screen shows of the level; the game screen's drawing reads it.
    std::string LevelSignText;   // the level sign
    std::string LevelText;       // the level line beside the score (empty at the classic difficulties)
    std::string TopBarLevelName; // "ARMAGEDDON", "TUTORIAL" or "CLASSIC"
    bool LevelSignShown = false;
    bool PreGamePopupShowing = false;
    std::string PreGameMessage; // the pre-game popup's text
    bool GoodieBarShown = false;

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
    TarvoType NextTarvo();
    // Only skulls, or nothing, left.
    bool IsGameWon() const;
    void SetTopBarLevelName();
    // The level sign and level line of the level about to start at this difficulty.
    void SetLevelTexts(Difficulty diff);
    // The tutorial's first game: the tutorial is not completed and the player chose hard.
    static bool IsInTutorialFlow();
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
    // Debug drops, each run once by checkForTests.
    bool testArmageddonDrop = false;
    bool testRemoveLastRow = false;
    bool testClassicDrop = false;
    // The danger bar: its red flash and the character it shows.
    bool DangerBarFlashing = false;
    TarvoType DangerBarCharacter = TARVO_JAKE;
    // The lives text and how many of the three hearts show (time attack and puzzle only).
    bool LivesShown = false;
    int HeartsShown = 0;

    // One option of the revive offer panel.
    enum class OfferActionType : std::int32_t { RewardedVideo = 2, Coins = 5, FREE = 7 };
    struct ReviveOfferOption {
        OfferActionType action = OfferActionType::Coins;
        int count = 0;
        int price = 0;
        bool shown = false;
    };
    // The revive offer on screen and the revive counters of the game.
    struct ReviveOfferState {
        static constexpr std::string_view Title = "Game Over";
        static constexpr std::string_view Text = "You didn't save all the Tarvos";
        int NumberOfRevivesInARow = 0;
        bool ReviveOfferIsShowing = false;
        bool ShowingRewardedVideoOption = false;
        bool ShowingFreeOption = false;
        bool DiedFromWallDrop = false;
        int WallDrops = 0;
        // The cell of the piece that lost the game; column -1 after a ceiling drop.
        int lockedInTarvoX = -1;
        int lockedInTarvoY = -1;
        // The panel's options: a rewarded video, and coins (free in the tutorial).
        ReviveOfferOption video;
        ReviveOfferOption coins;
    };
    ReviveOfferState Revive;

    // The lowest row (18 up to 1) with a piece in a live column; 0 when there is none.
    int LowestOccupiedRow() const;
    // The ceiling comes down one row (WallDrops was already increased); may lose the game.
    void SetupWallDrop();
    // The ceiling goes back up by up to numberOfLevelsToUnsink rows.
    void SetupWallRaise(int numberOfLevelsToUnsink);
    // The loss: every piece turns into a skull.
    void SetupSkullification();
    void FlashDangerBar(bool turnOn);
    void SetDangerbarTarvoSprite();
    void checkForTests();
    // Hands the ceiling, loss and win operations to the hooks that shots, scoring and the clock call.
    bool WireCeilingHooks();
    // Hands the stone's explosion and its orbiters to the hooks that shots call.
    bool WirePieceHooks();
    // The danger meter's ceiling drop: the meter starts again and the ceiling comes down a row.
    void DropCeiling();
    // Every piece of the lowest occupied row of rows 0 to 17 goes at once (a debug drop).
    void RemoveLowestRow();
    // A revive's help: the piece becomes a stone (a colour leaves the count).
    void TurnToStone(TarvoSprite& piece);
    void displayLives();
    // A lost game in time attack or puzzle: a remaining life plays the level again.
    void handleLives();
    void showReviveOffer(int lockedInTarvox, int lockedInTarvoy);
    void ReviveGame(int lockedInTarvox, int lockedInTarvoy, const std::string& source);
    void DismissReviveOffer();
    static bool didDieFromWallDrop(int lockedInTarvox) { return lockedInTarvox == -1; }
    static bool shouldShowFreeReviveOffer() { return false; }

    // ---- The end of a game: score texts, the summary, high scores and the final submission ----
    // What the end of a game asks of the tournament platform and the screens (the app fills it).
    ScoreSubmissionServices arena = ScoreSubmission::BridgeServices();
    // Tries made at this game's final score; whether the platform counted it.
    int ArenaSubmitAttempts = 0;
    bool ArenaScoreCounted = false;
    // The texts ShowScore made: the score in its digits, the increment and its colour, the shots.
    std::string ScoreDisplayText;
    std::string IncScoreText;
    std::array<float, 3> IncScoreShownColor{};
    bool IncScoreShown = false;
    std::string TarvosUsedDisplayText;

    // The score entry's name being typed and whether the player has typed yet.
    std::string TextTarget;
    bool HasTyped = false;

    // The score, its last increment fading in and out, and the shots used, after every step.
    void ShowScore();
    // The score in the digits of the difficulty: seven for the long games, else five.
    static std::string ScoreDigits(int score, Difficulty difficulty);
    // A cleared board: the summary with the level bonus, which is then added to the score.
    void ShowScoreSummary(bool won);
    // The lost game's end: the tutorial's message, or the summary of the score alone.
    void ShowLostGameSummary();
    void showTutorialCompleteMsg(bool askToTryTutorialAgain);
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

private:
    // Set when the controller is made: every controller plays with its own ceiling and win test.
    [[maybe_unused]] bool m_ceilingHooksWired = WireCeilingHooks();
    [[maybe_unused]] bool m_pieceHooksWired = WirePieceHooks();
    [[maybe_unused]] bool m_playHooksWired = WirePlayHooks();
    // The zoomed board window kept from the last zoomed layout, re-applied on applyOrthoLeftTop.
    engine::Vec2 m_zoomedOrthoLeftTop;
    bool m_pieceVisualsMade = false;
    SummaryPopup* m_summaryPopup = nullptr;
};

} // namespace tarvo
