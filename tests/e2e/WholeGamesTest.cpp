// Whole games through the headless command line under scripted shots: every classic difficulty to
// a loss, a puzzle level won, and time attack's three lives.
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Taps straight up at the launcher every 40 frames (the launcher starts pointing up).
const std::string kSteadyShots = e2e::TapsEvery(60, 40, 20000);

class ClassicGame : public ::testing::TestWithParam<int> {};

TEST_P(ClassicGame, RunsFromTheFirstShotToALoss)
{
    testsupport::TempDir dir;
    const auto run =
        // Past the tutorial: at hard its first game is the tutorial's, which ends with its own message.
        e2e::RunGame(dir, kSteadyShots, 4000,
                     {"difficulty=" + std::to_string(GetParam()), "MagicFrequency=0", "TutorialCompleted=1"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_TRUE(run.summary.is_object()) << run.result.out;
    EXPECT_EQ(run.summary["difficulty"], GetParam());
    EXPECT_EQ(run.summary["lost"], true);
    EXPECT_EQ(run.summary["won"], false);
    EXPECT_GT(run.summary["tarvos_used"], 0);
    // The summary comes up over the board once the wait after the loss is over.
    EXPECT_EQ(run.summary["mode"], "MODE_PAUSE_GAMEPLAY_CONT_ANIM");
}

INSTANTIATE_TEST_SUITE_P(EveryClassicDifficulty, ClassicGame, ::testing::Values(0, 1, 2, 3, 4));

TEST(PuzzleGame, AnEasyLevelIsWonByItsScriptedShots)
{
    // Puzzle level 9 of the shipped set falls to two shots straight up with this seed.
    testsupport::TempDir dir;
    const auto run =
        e2e::RunGame(dir, kSteadyShots, 4000, {"difficulty=6", "StartingLevel=9", "MagicFrequency=0"}, "10");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_TRUE(run.summary.is_object()) << run.result.out;
    // The won level's summary moves the puzzle on to the next level.
    EXPECT_EQ(run.summary["level"], 10);
    EXPECT_EQ(run.summary["won"], true);
    EXPECT_EQ(run.summary["lost"], false);
    EXPECT_EQ(run.summary["lives"], 3);
    // The level bonus: 1000 for clearing the board and at least 100 for the shots left.
    EXPECT_GE(run.summary["score"], 1100);
    EXPECT_EQ(run.summary["mode"], "MODE_PAUSE_GAMEPLAY_CONT_ANIM");
}

TEST(TimeAttackGame, ThreeLivesRestartTheLevelTwiceAndTheThirdLossEndsTheGame)
{
    // A shot every ten seconds: the creeping danger meter brings the ceiling down on each life.
    testsupport::TempDir dir;
    const auto run = e2e::RunGame(dir, e2e::TapsEvery(60, 600, 60000), 40000,
                                  {"difficulty=5", "StartingLevel=1", "MagicFrequency=0"}, "5");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_TRUE(run.summary.is_object()) << run.result.out;
    EXPECT_EQ(run.summary["lost"], true);
    EXPECT_EQ(run.summary["lives"], 0);
    EXPECT_EQ(run.summary["mode"], "MODE_PAUSE_GAMEPLAY_CONT_ANIM");
    EXPECT_EQ(e2e::AnalyticsEvents(dir, "level_start").size(), 3u);
}

TEST(TimeAttackGame, TheFirstTapOnlyDismissesThePreGamePopup)
{
    testsupport::TempDir dir;
    const auto run = e2e::RunGame(dir, "60 tap 640 360\n", 200, {"difficulty=5", "MagicFrequency=0"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["mode"], "MODE_PLAYGAME");
    EXPECT_EQ(run.summary["tarvos_used"], 0);

    testsupport::TempDir again;
    const auto fired =
        e2e::RunGame(again, "60 tap 640 360\n100 tap 640 360\n", 200, {"difficulty=5", "MagicFrequency=0"});
    EXPECT_EQ(fired.summary["tarvos_used"], 1);
}

} // namespace
