// The game controller's public state: the board and pieces of the game in progress, its score and
// counters, the mode, the screen's texts and flags, and the seams the controller calls through. The
// board's pieces, the screens and the tournament read and write it here, below the controller.
#pragma once

#include "base/GameMode.h"
#include "base/TarvoType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "play/BoardSizes.h"
#include "play/GameSeams.h"
#include "play/SaveGame.h"
#include "play/ScreenObjectGroups.h"
#include "play/TarvoDecorations.h"
#include "play/TarvoSprite.h"
#include "play/TouchGestures.h"
#include "player/Difficulty.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
} // namespace engine

namespace tarvo {

struct GameDialogs;
struct GameScreenObjects;
struct MenuObjects;

// How the pieces of a drop leave the board (sound or parachute).
enum DropType : std::int32_t {
    DropType_Wee = 0,
    DropType_Whistle = 1,
    DropType_ParachuteOpening = 2,
    DropType_OpenParachute = 3,
};

// The controller (GameManager) extends this record: its fields keep the controller's names, and
// what the pieces ask of the controller goes through BoardController.
class GameManagerState : public engine::Component, public BoardController {
public:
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
    TarvoPictures StoneSprites;      // closed (pose 0) and glowing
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
    std::array<TarvoType, kSequenceLength> TarvoSequence{};
    int SequenceStep = 0;
    std::array<int, kMagicPoints> MagicTarvoPoint{};
    int MagicStep = 0;
    int MagicWrap = 0;
    std::array<int, kCountedKinds> LastSeen{};
    std::array<TarvoSprite, kCountedKinds> LastSeenTarvoSprites;
    std::array<std::vector<std::unique_ptr<TarvoSprite>>, kCountedKinds> LastSeenLittleTarvoSprites;
    // The piece chart's screen, made on first use: the object its pieces live under, its panel on the
    // canvas with the background, the front background and a count for each of the seven rows.
    engine::GameObject* TarvoChartScreen = nullptr;
    engine::GameObject* TarvoChartPanel = nullptr;
    engine::GameObject* TarvoChartBackground = nullptr;
    engine::GameObject* TarvoChartFrontBackground = nullptr;
    std::array<engine::GameObject*, kCountedKinds - 1> TarvoChartNumbers{};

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
    static constexpr float kStraightUp = 1.570795f;
    float GunAngle = kStraightUp;
    float AimSensitivity = 1.0f;

    // Aiming and firing.
    static constexpr float kMinGunAngle = 0.17f;
    static constexpr float kMaxGunAngle = 2.97059f;
    // A lost game's wait before the summary, in timing units, unless a tap ends it.
    static constexpr float kEndWait = 150.0f;
    // The pieces-per-screen value of the last steered frame, read by the full-screen layout.
    static inline int WinX = 0;
    TouchGesturesSimplified gestureTracker;
    ClickAndDragTouchScript Firezone;

    // Start-up.
    // Only in the game scene (startsUpWithScene): bare scenes of tests drive the modes themselves.
    bool startsUpWithScene = false;
    // Replaces the seed taken from the current time (the command line's --seed).
    std::optional<std::uint32_t> startupSeed;
    // Set while start-up goes on to the first game: a second acceptance does nothing.
    bool initGameManagerStarted = false;
    // Stores the running version; true when it differs from the one stored (an update or a new
    // install). The start screen and the game scene share it, so only the first run reports.
    static bool StoreRunningVersion();
    // The version check and the fetch with its time-out, owned by `owner`; resumed once per frame.
    static engine::Routine WaitForRemoteConfiguration(engine::Component& owner);

    // Piece sets.
    // 16 pictures: the first pictures of Jake, Zod, Midoribe, Geji, Sunny, Mildred, Spike and
    // Skull, then their second pictures.
    static constexpr std::size_t kTarvoSetSize = 16;
    using TarvoSet = std::vector<std::shared_ptr<engine::Texture>>;
    TarvoSet tarvoSetToLoad;
    // Sets may also come from file:// addresses (tests); the game itself downloads over https only.
    static inline bool tarvoSetsFromFiles = false;

    // Screen.
    engine::Vec2 resolution; // the usable size last laid out for
    bool IsLandscape = false;
    bool applyOrthoLeftTop = false; // forces a re-layout on the next frame

    // The game screen's scene objects (camera, canvas, pictures and texts), built on first use by
    // GameScreen::Objects.
    std::shared_ptr<GameScreenObjects> GameScreenObjectsHeld;
    // The screens outside the game screen, as the groups the drawing routines show and hide.
    ScreenObjectGroups ScreenGroups;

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

    // Matching, dropping and scoring.
    // Set while a wild card tries its kinds: silences the lock-in sound.
    static inline bool NoLockin = false;
    // Awards above this in play are taken for a tampered score.
    static constexpr int kBiggestPlayAward = 20000;
    // A cell of the matching grid: a live column and any of the 19 rows.
    static bool LegalSpace(int x, int y);

    // New game and levels.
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
    // Only skulls, or nothing, left.
    bool IsGameWon() const;

    // Ceiling, loss, danger meter and lives (the revive's counters are the revive handler's).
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

    // The end of a game.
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

    // Questions, messages and the windows.
    using Action = std::function<void()>;
    static constexpr std::string_view QUIT_TARVO_QUESTION = "Really Exit Tarvo?";
    QUESTION QuestionType = QUESTION_ABORT;
    // The message screen's two lines, written by whoever enters MODE_MESSAGE.
    std::array<std::string, 2> MessageText;
    // The actions of the last showing of each window; none when unset.
    Action onInfoYesClickedEvent;
    Action onInfoNoClickedEvent;
    Action onInfoYesClickedEventTextMesh;
    Action onInfoNoClickedEventTextMesh;
    Action noAction; // the wooden popup's no
    Action newTextEntryOkAction;
    Action newTextEntryCancelAction;
    // The windows, built on first use by the controller.
    std::shared_ptr<GameDialogs> GameDialogsHeld;

    // Pause: the mode the help returns to (the pause screen keeps PauseMode for its own return),
    // and the pause menu's highlighted label.
    GameMode HelpReturnMode = MODE_PLAYGAME;
    int pauseMenuIndex = 0;

    // The menus: the list menus' highlighted labels, and their screens, built on first use by the
    // controller.
    int mainMenuIndex = 0;
    int optionMenuIndex = 0;
    std::shared_ptr<MenuObjects> MenuObjectsHeld;

    // The saved game read by loadGameIntoMemory, until the resume restores it or its offer is
    // dismissed.
    std::optional<Save> save;

    // Piece visuals.
    // The picture a resting piece of this kind shows first.
    std::shared_ptr<engine::Texture> FirstPictureOf(TarvoType kind, int pose) const;
    // The object the pieces' visuals live under, made on first use.
    engine::GameObject& PieceContainer();

    // What the controller calls beyond itself, every one wired by the game's bootstrap.
    GameSeams seams;

protected:
    GameManagerState() = default;
};

} // namespace tarvo
