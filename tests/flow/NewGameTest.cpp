// Starting a game and its levels: the reset of a new game, reproducible game numbers, the level
// texts and waits per difficulty, and the level files' empty levels.
#include "NewGameFixture.h"

#include "play/DrawingRoutines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tarvo;
using testsupport::NewGameTest;

TEST_F(NewGameTest, ANewGameResetsTheLastOneAndCountsItForThePlayer)
{
    PlayerData::difficulty.Set(DIFF_EASY);
    PlayerData::CurrentPlayer.Set(2);
    PlayerData::DangerCreepDivisor.Set(4000.0f);
    PlayerData::GamesPlayed.Set(7);
    PlayerData::Lives.Set(1);
    gm.Score = 900;
    gm.CryptScore = 77;
    gm.OldScore = 77;
    gm.IncScoreColor = 0.3f;
    gm.WeDied = true;
    gm.numOfChangesAllowed = 0;
    gm.GunAngle = 0.4f;
    ReviveHandler::Instance().NumberOfRevivesInARow = 2;
    Timing& clock = Timing::Instance();
    clock.DangerCreep = 0.7f;
    clock.DangerCreepTime = 55;
    clock.ReadyToLaunch = true;

    gm.SetupNewGame();

    EXPECT_EQ(PlayerData::Lives(), GameManager::MAX_LIVES);
    EXPECT_EQ(gm.Score, 0);
    EXPECT_EQ(gm.CryptScore, 0);
    EXPECT_EQ(gm.OldScore, 0);
    EXPECT_EQ(gm.IncScoreColor, 0.0f);
    EXPECT_FALSE(gm.WeDied);
    EXPECT_EQ(gm.numOfChangesAllowed, 1);
    EXPECT_FLOAT_EQ(gm.GunAngle, 1.570795f);
    EXPECT_EQ(ReviveHandler::Instance().NumberOfRevivesInARow, 0);
    EXPECT_EQ(clock.DangerCreep, 0.0f);
    EXPECT_EQ(clock.DangerCreepTime, 0);
    EXPECT_EQ(clock.DangerCreepDivisor, 4000.0f);
    EXPECT_FALSE(clock.ReadyToLaunch);
    EXPECT_EQ(gm.TopBarLevelName, "CLASSIC");
    EXPECT_FALSE(gm.LivesShown);

    EXPECT_EQ(PlayerData::GamesPlayed(), 8);
    EXPECT_EQ(PlayerData::GamesPlayedDiff.Get(DIFF_EASY), 1);
    EXPECT_EQ(PlayerData::PlayerGamesPlayed.Get(1), 1);
    EXPECT_EQ(PlayerData::PlayerGamesPlayedDiff.Get(1, DIFF_EASY), 1);
    EXPECT_EQ(PlayerData::PlayerGamesPlayed.Get(0), 0);
}

// What a level holds once it started: the board, the sequence, the special points and the hand.
struct LevelSnapshot {
    BoardGrid<TarvoType> board;
    std::array<TarvoType, 1000> sequence;
    std::array<int, 100> specialPoints;
    TarvoType launcher;
    TarvoType lift;
    bool operator==(const LevelSnapshot&) const = default;
};

TEST_F(NewGameTest, TheSameGameNumberGivesTheSameBoardSequenceAndSpecialPieces)
{
    PlayerData::MagicFrequency.Set(3);
    for (Difficulty diff : {DIFF_CHILD, DIFF_EVIL, DIFF_ARMAGEDDON, DIFF_PUZZLE}) {
        // A replay plays the game of its number again.
        auto play = [&](int gameNumber) {
            // Whatever was drawn before does not matter.
            RandomGenerator::NewRand();
            PlayerData::difficulty.Set(diff);
            gm.GameNumber = gameNumber;
            gm.Mode = MODE_STARTREPLAY;
            gm.display();
            EXPECT_EQ(gm.Mode, MODE_PLAYGAME) << diff;
            EXPECT_EQ(gm.GameNumber, gameNumber);
            return LevelSnapshot{gm.MapValue, gm.TarvoSequence, gm.MagicTarvoPoint, gm.CurrentTarvo.type,
                                 gm.VatorTarvo.type};
        };
        const LevelSnapshot first = play(4242);
        EXPECT_EQ(play(4242), first) << diff;
        const LevelSnapshot other = play(4243);
        EXPECT_NE(other.sequence, first.sequence) << diff;
        if (diff != DIFF_PUZZLE) {
            EXPECT_NE(other.board, first.board) << diff;
        }
    }
}

TEST_F(NewGameTest, AReplayKeepsItsGameNumberAndAnOrdinaryGameDrawsOne)
{
    PlayerData::difficulty.Set(DIFF_MEDIUM);
    gm.GameNumber = 1357;
    gm.Mode = MODE_STARTREPLAY;
    gm.display();
    EXPECT_EQ(gm.GameNumber, 1357);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);

    // A drawn number is twice one draw plus 0 or 1.
    gm.Mode = MODE_NEWGAME;
    gm.display();
    EXPECT_LE(gm.GameNumber, 2 * 32440 + 1);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
}

struct LevelStartCase {
    Difficulty diff;
    int startLevel; // StartingLevel for the level files, the level for the journey
    std::string sign;
    std::string levelText;
    bool waits;
};

TEST_F(NewGameTest, EachLevelStartsNamedWithItsCeilingAtTheTopAndOnlyTheTimedOnesWaitForATap)
{
    const LevelStartCase cases[] = {
        {DIFF_CHILD, 0, "Child", "", false},
        {DIFF_EVIL, 0, "Evil", "", false},
        {DIFF_TIME_ATTACK, 2, "Level 3", "Level 3", true},
        {DIFF_PUZZLE, 0, "Level 1", "Level 1", false},
        {DIFF_ARMAGEDDON, 0, "Level 1", "Level 1", true},
        {DIFF_JOURNEY, 2, "Medium", "", false},
        {DIFF_JOURNEY, 5, "Evil #2", "", false},
    };
    PlayerData::FirezoneEnabled.Set(true);
    for (const auto& c : cases) {
        PlayerData::StartingLevel.Set(c.startLevel);
        // The last level ended with its ceiling shown low.
        DrawingRoutines::Instance().WallY = 4.0f;
        StartGame(c.diff);
        if (c.diff == DIFF_JOURNEY) {
            // A journey moves on level by level; a lost life plays the same level again.
            LoadLevs::Instance().CurrLevel = c.startLevel;
            gm.nextLevel();
        }
        EXPECT_EQ(gm.Mode, MODE_PLAYGAME) << c.diff;
        EXPECT_EQ(gm.LevelSignText, c.sign) << c.diff;
        EXPECT_EQ(gm.LevelText, c.levelText) << c.diff;
        EXPECT_EQ(gm.FirstTimeWait, c.waits) << c.diff;
        EXPECT_EQ(gm.PreGamePopupShowing, c.waits) << c.diff;
        EXPECT_EQ(gm.Firezone.shown, !c.waits) << c.diff;
        EXPECT_EQ(gm.TopBarLevelName, c.diff == DIFF_ARMAGEDDON ? "ARMAGEDDON" : "CLASSIC") << c.diff;
        EXPECT_EQ(gm.CurrentTarvo.state, TARVO_WAITING);
        EXPECT_EQ(gm.VatorTarvo.state, TARVO_VATOR);
        EXPECT_EQ(gm.TarvosUsed, 0);
        EXPECT_EQ(DrawingRoutines::Instance().WallY, 0.0f) << c.diff;
    }
}

TEST_F(NewGameTest, ThePiecesInHandAreCountedAndTheLevelIsReported)
{
    PlayerData::MagicFrequency.Set(0);
    StartGame(DIFF_EASY);
    std::array<int, kCountedKinds> onBoard{};
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            if (IsCountedKind(gm.MapValue[column][row])) {
                ++onBoard[gm.MapValue[column][row]];
            }
        }
    }
    ++onBoard[gm.CurrentTarvo.type];
    ++onBoard[gm.VatorTarvo.type];
    EXPECT_EQ(gm.TarvoCount, onBoard);

    const auto starts =
        s.analytics.Named(AnalyticsComponent::BackendAnalyticsEventAndParameterNames::EventLevelStart());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].Integer(AnalyticsComponent::PARAM_GAME_NUMBER_SEED), gm.GameNumber);
    EXPECT_EQ(starts[0].Text(AnalyticsComponent::PARAM_GAME_SESSION_ID), gm.GameSessionId);
    EXPECT_EQ(gm.GameSessionId.size(), 36u);
}

TEST_F(NewGameTest, TheTutorialGamePlaysTheTutorialLevel)
{
    PlayerData::TutorialCompleted.Set(false);
    StartGame(DIFF_HARD);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    EXPECT_EQ(gm.TopBarLevelName, "TUTORIAL");
    EXPECT_EQ(gm.LastDifficulty, DIFF_HARD);
    EXPECT_GT(gm.TotalTarvos, 0);
    EXPECT_EQ(
        s.analytics.Named(AnalyticsComponent::BackendAnalyticsEventAndParameterNames::EventTutorialBegin()).size(), 1u);
}

// A level set whose levels from `firstEmpty` on hold no pieces, played in its own order.
class EmptyLevels : public NewGameTest {
protected:
    void UseSetWithEmptyLevelsFrom(int firstEmpty)
    {
        PlayerData::UsePreloadedPuzzSet.Set(true);
        LoadLevs& levels = LoadLevs::Instance();
        levels.MakeDefaultLevel(LoadLevelType::Puzzle);
        for (int level = firstEmpty; level < kLevelsPerSet; ++level) {
            levels.TheMap.Map[static_cast<std::size_t>(level)] = MapLevel{};
        }
    }
};

TEST_F(EmptyLevels, EmptyLevelsAreSkippedAndPastTheLastOneTheGameIsWon)
{
    UseSetWithEmptyLevelsFrom(48);
    PlayerData::StartingLevel.Set(47);
    StartGame(DIFF_PUZZLE);
    EXPECT_EQ(LoadLevs::Instance().CurrLevel, 47);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    EXPECT_GT(gm.TotalTarvos, 0);

    PlayerData::StartingLevel.Set(48);
    StartGame(DIFF_PUZZLE);
    EXPECT_EQ(LoadLevs::Instance().CurrLevel, GameManager::MAX_PUZZLE_LEVELS);
    EXPECT_EQ(gm.TotalTarvos, 0);
    EXPECT_TRUE(gm.IsGameWon());
    EXPECT_EQ(gm.Mode, MODE_BONUS);
    EXPECT_EQ(AnalyticsComponent::CurrentScreen(), AnalyticsComponent::SCREEN_BONUS);

    // A won level moved on past the last one: the next level is won as well.
    gm.Mode = MODE_NEXTLEVEL;
    gm.display();
    EXPECT_EQ(gm.Mode, MODE_BONUS);
}

TEST_F(EmptyLevels, TheSkipNeverTouchesTheJourneysLevels)
{
    UseSetWithEmptyLevelsFrom(0);
    PlayerData::EvilJourney.Set(true);
    StartGame(DIFF_JOURNEY);
    EXPECT_EQ(LoadLevs::Instance().CurrLevel, 4);
    EXPECT_EQ(gm.LevelSignText, "Evil #1");
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
}

} // namespace
