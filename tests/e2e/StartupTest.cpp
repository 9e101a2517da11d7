// Start-up through the command line: the first game starts without a menu, preferences set before
// start-up, bad preferences refused, and a seed that makes a run repeat itself.
#include "E2eSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Startup, TheFirstGameStartsWithoutAMenuAtTheStoredDifficulty)
{
    testsupport::TempDir dir;
    const auto run = e2e::RunGame(dir, "", 30, {"difficulty=2"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_TRUE(run.summary.is_object()) << run.result.out;
    EXPECT_EQ(run.summary["difficulty"], 2);
    EXPECT_NE(run.summary["mode"], "MODE_SHOWTITLE");
    EXPECT_NE(run.summary["mode"], "MODE_POPUP_BEFORE_MENU");
    for (const char* field : {"score", "level", "tarvos_used", "tarvos_on_board", "won", "lost", "game_number"}) {
        EXPECT_TRUE(run.summary.contains(field)) << field;
    }
}

TEST(Startup, AnUnknownPreferenceOrABadValueStopsTheRunWithExitCodeTwo)
{
    testsupport::TempDir dir;
    for (const char* pref : {"NoSuchPreference=1", "difficulty=hard", "=3", "difficulty"}) {
        const auto run = e2e::RunGame(dir, "", 5, {pref});
        EXPECT_EQ(run.result.exitCode, 2) << pref;
        EXPECT_NE(run.result.err.find("--pref"), std::string::npos) << run.result.err;
    }
}

TEST(Startup, TheSameSeedAndInputGiveTheSameSummary)
{
    const std::string script = e2e::TapsEvery(60, 45, 1500);
    testsupport::TempDir first;
    testsupport::TempDir second;
    auto a = e2e::RunGame(first, script, 1600, {"difficulty=1"}, "12345");
    auto b = e2e::RunGame(second, script, 1600, {"difficulty=1"}, "12345");
    ASSERT_EQ(a.result.exitCode, 0) << a.result.err;
    ASSERT_EQ(b.result.exitCode, 0) << b.result.err;
    EXPECT_EQ(e2e::GameFields(a.summary), e2e::GameFields(b.summary));
}

TEST(Startup, DrawingNeverChangesTheGame)
{
    const std::string script = e2e::TapsEvery(60, 45, 1500);
    testsupport::TempDir drawn;
    testsupport::TempDir undrawn;
    auto a = e2e::RunGame(drawn, script, 1600, {"difficulty=1"}, "4242", true);
    auto b = e2e::RunGame(undrawn, script, 1600, {"difficulty=1"}, "4242", false);
    ASSERT_EQ(a.result.exitCode, 0) << a.result.err;
    ASSERT_EQ(b.result.exitCode, 0) << b.result.err;
    EXPECT_GT(a.summary["tarvos_used"], 0);
    EXPECT_EQ(e2e::GameFields(a.summary), e2e::GameFields(b.summary));
}

} // namespace
