// Starting a game and each of its levels: counters, statistics, the game number, the pieces in
// hand, the level's texts and the entry into play.
#include "flow/GameManager.h"
#include "flow/ReviveHandler.h"
#include "flow/TutorialManager.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "engine/core/Scene.h"
#include "play/BgMover.h"
#include "play/DrawingRoutines.h"
#include "play/GameBoardUIElementCanvas.h"
#include "play/GameScreenObjects.h"
#include "play/LevelData.h"
#include "play/LevelLoader.h"
#include "play/RandomGenerator.h"
#include "play/Shot.h"
#include "play/Timing.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

#include <string>

namespace tarvo {

namespace {

// The lift piece's place in landscape, on the 240 x 160 reference screen.
constexpr float kLiftReferenceX = 190.0f;
constexpr float kLiftReferenceY = 152.0f;

// Where the first level of a new game lies in the level order.
int FirstLevel(Difficulty diff)
{
    switch (diff) {
    case DIFF_PUZZLE:
    case DIFF_TIME_ATTACK:
        return PlayerData::StartingLevel();
    case DIFF_JOURNEY:
        return PlayerData::EvilJourney() ? 4 : 0;
    default:
        return 0;
    }
}

bool PlaysLevelFiles(Difficulty diff)
{
    return diff == DIFF_PUZZLE || diff == DIFF_TIME_ATTACK;
}

} // namespace

void GameManager::SetTopBarLevelName()
{
    if (PlayerData::difficulty() == DIFF_ARMAGEDDON) {
        TopBarLevelName = "ARMAGEDDON";
    } else if (TutorialManager::IsInTutorialFlow()) {
        TopBarLevelName = "TUTORIAL";
    } else {
        TopBarLevelName = "CLASSIC";
    }
}

void GameManager::SetLevelTexts(Difficulty diff)
{
    const int level = LoadLevs::Instance().CurrLevel;
    LevelText.clear();
    if (IsClassicDifficulty(diff)) {
        LevelSignText = difficultyNames[static_cast<std::size_t>(diff)];
    } else if (diff == DIFF_TIME_ATTACK || diff == DIFF_PUZZLE || diff == DIFF_ARMAGEDDON) {
        LevelSignText = "Level " + std::to_string(level + 1);
        LevelText = LevelSignText;
    } else if (diff == DIFF_JOURNEY) {
        // Levels 0 to 3 play child to hard; from level 4 on it is evil, counted from 1.
        LevelSignText = level >= DIFF_CHILD && level < DIFF_EVIL ? difficultyNames[static_cast<std::size_t>(level)]
                                                                 : "Evil #" + std::to_string(level - 3);
    } else {
        LevelSignText.clear();
    }
    LevelSignShown = true;
}

void GameManager::SetupNewGame()
{
    const Difficulty diff = PlayerData::difficulty();

    PlayerData::Lives.Set(MAX_LIVES);
    displayLives();

    SetCheckedScore(0);
    IncScoreColor = 0.0f;
    IncScoreShown = false;
    WeDied = false;
    numOfChangesAllowed = 1;

    LoadLevs& levels = LoadLevs::Instance();
    levels.CurrLevel = FirstLevel(diff);
    LevelData::Instance().SetupPuzzleLevelOrder();
    // Only the level files have levels to skip; the journey counts its own levels.
    if (PlaysLevelFiles(diff)) {
        levels.LoadMap(diff == DIFF_PUZZLE ? LoadLevelType::Puzzle : LoadLevelType::TimeAttack);
        SkipEmptyLevels();
    }

    GunAngle = kStraightUp;
    CheesyScore = (PlayerData::UseAimer() && diff != DIFF_CHILD) || PlayerData::MagicFrequency() > 2;

    // The games of a social tourney are not counted as played.
    if (!seams.socialTourney->TourneyIsRunning()) {
        PlayerData::GamesPlayed.Increment(1);
        PlayerData::GamesPlayedDiff.Increment(diff, 1);
        if (const int player = PlayerData::CurrentPlayer(); player > 0) {
            PlayerData::PlayerGamesPlayed.Increment(player - 1, 1);
            PlayerData::PlayerGamesPlayedDiff.Increment(player - 1, diff, 1);
        }
    }

    Timing& clock = Timing::Instance();
    clock.DangerCreep = 0.0f;
    clock.DangerCreepTime = 0;
    clock.DangerCreepDivisor = PlayerData::DangerCreepDivisor();
    clock.ReadyToLaunch = false;
    ReviveHandler::Instance().Reset();
    TutorialManagerInstance().Reset();
    // A goodie loaded in the last game and never fired goes back to the player.
    GameInventory::RefundUnfiredGoodie();
    GameBoardUIElementCanvasInstance(*this).ShowGoodieBar(true, *this);
    SetTopBarLevelName();
}

void GameManager::ChooseGameNumber()
{
    if (Mode != MODE_STARTREPLAY) {
        if (PlayerData::RunGOTD()) {
            GameNumber = PlayerData::GOTDCode() + 5 * PlayerData::difficulty();
        } else if (PlayerData::UseGameNumber()) {
            GameNumber = PlayerData::GameNumber();
        } else {
            const int a = RandomGenerator::NewRand();
            GameNumber = RandomGenerator::NewRand() % 2 + 2 * a;
        }
    }
    RandomGenerator::PutSeed(GameNumber);
}

void GameManager::LoadPiecesInHand()
{
    const DrawingRoutines& drawing = DrawingRoutines::Instance();
    CurrentTarvo.type = NextTarvo();
    CurrentTarvo.x = drawing.CenterX;
    CurrentTarvo.y = drawing.CenterY;
    CurrentTarvo.SetState(TARVO_WAITING);
    RobotTarvo.SetState(TARVO_DONOTHING);
    RobotTarvo.type = TARVO_EMPTY;
    VatorTarvo.SetState(TARVO_VATOR);
    VatorTarvo.type = NextTarvo();
    if (drawing.Landscape) {
        VatorTarvo.x = drawing.GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(kLiftReferenceX) - 0.5;
        VatorTarvo.y = drawing.GetYInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(kLiftReferenceY) - 0.5;
    } else {
        VatorTarvo.x = -0.5;
        VatorTarvo.y = drawing.CenterY - 0.5;
    }
    if (VatorTarvo.type == TARVO_STONE) {
        if (AudioManager* audio = AudioManager::Existing()) {
            AudioClipExtension::PlayLoop(audio->SOUND_STONESOUND);
        }
    }
    Aimer.SetState(TARVO_AIMER);
}

void GameManager::nextLevel()
{
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->PlayRandomTrack();
    }
    ScoreAtLastLevelEnd = Score;
    ShowingBonus = false;
    JustMulliganed = true;

    ChooseGameNumber();
    const Difficulty diff = PlayerData::difficulty();
    SelectDifficulty(diff);
    if (Mode == MODE_MESSAGE) {
        return;
    }

    SetupTarvoSequence();
    TarvosUsed = 0;
    numOfChangesAllowed = 1;
    LoadPiecesInHand();

    GameSessionId = record::NewUserId();
    GameStartOrResumeTime = GetScene().GetTime().UtcNow();
    CalculatedElapsedGameSecondsInLastSave = 0.0;
    GameScreen::Objects(*this).bgMover->InitBackground();
    AnalyticsComponent::LevelStart(GameNumber, GameSessionId);

    SetMode(MODE_PLAYGAME, DONT_SET_OLD_MODE, MODE_PLAYGAME);
    AnalyticsComponent::TrackScreenPlayGame(diff);
    // A level with nothing to clear is won at once.
    if (IsGameWon()) {
        Shot::EnterWonGame(*this);
    }

    // The ceiling is shown at the top again and comes down to where the level puts it.
    DrawingRoutines::Instance().WallY = 0.0f;
    DrawingRoutines::Instance().CounterInterval = 0;
    // A puzzle level may start with the ceiling already lowered.
    if (diff != DIFF_PUZZLE) {
        WallDrops = 0;
    }

    // The timed difficulties wait for a first tap; the goodie bar comes with play.
    FirstTimeWait = diff == DIFF_TIME_ATTACK || diff == DIFF_ARMAGEDDON;
    PreGamePopupShowing = FirstTimeWait;
    PreGameMessage = FirstTimeWait ? std::string(ARMAGEDDON_PRE_GAME_MESSAGE) : std::string();
    GameBoardUIElementCanvasInstance(*this).ShowGoodieBar(!FirstTimeWait, *this);
    if (FirstTimeWait) {
        ShowPreGamePopup();
    }

    SetLevelTexts(diff);
    LastSeen.fill(0);
}

} // namespace tarvo
