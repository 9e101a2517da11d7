// The main road of a returning player: start screen, Play, the tournament lobby, a lost match,
// the summary's submission, the platform's results, and back at the start screen.
#include "E2eSupport.h"
#include "engine/render/PixelImage.h"
#include "engine/services/TournamentStore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the whole game headless on a scripted road and judges it from outside, by its exit code,
// log, summary, screenshot and the tournament database it leaves in the run's folder. The first
// test draws, because it needs the picture of the results. The second runs the script three times
// without drawing and compares the seed that MatchSeed cuts from the log with the game fields of
// the summary. Script and frame numbers belong together: a change in the script's timing moves
// what frame 2000 shows.
TEST(MainRoad, APlayerPlaysAMatchFromTheStartScreenAndItsScoreIsCounted)
{
    testsupport::TempDir dir;
    const auto results = dir / "results.png";
    std::vector<std::string> prefs = e2e::ReturningPlayer();
    prefs.insert(prefs.end(), {"TutorialStepsCompleted=true", "MagicFrequency=0"});
    const auto run =
        e2e::RunTarvoHeadless(dir, e2e::MainRoadScript(), 2500, prefs, "7",
                              {.intoGame = false,
                               .draw = true,
                               .extraArgs = {"--size", "1280x720", "--screenshot", "2000:" + results.string()}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const std::string& log = run.result.err;
    EXPECT_NE(log.find("tournament match 'Armageddon Expert' begins"), std::string::npos) << log;
    EXPECT_NE(log.find("OnArenaSubmitScoreSuccessMainThread"), std::string::npos) << log;
    EXPECT_EQ(log.find("tarvo error"), std::string::npos) << log;
    EXPECT_EQ(run.summary["scene"], "StartScene") << run.summary.dump();

    // The results screen over the waiting scene says the score counted, in green.
    const auto image = engine::LoadPngImage(results);
    ASSERT_TRUE(image);
    int green = 0;
    for (int y = 205; y < 240; ++y) {
        for (int x = 380; x < 900; ++x) {
            const engine::Color32 c = image->At(x, y);
            green += (c.g > 200 && c.r < 140 && c.b < 140) ? 1 : 0;
        }
    }
    // The box holds 520 x 35 = 18200 pixels, so just over one in a hundred must be green: enough
    // for a line of text, too many for a stray speck.
    EXPECT_GT(green, 200);

    engine::TournamentStore store(dir / "data" / "arena.db");
    const auto counted = store.BestResults("Armageddon Expert", 10);
    // Stops the test here when nothing was stored, since front() on an empty list is undefined.
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_GE(counted.front().score, 0);
    EXPECT_EQ(store.BestResults("", 10).size(), 1u);
}

// The seed a run's match was given, from the platform's log line.
std::string MatchSeed(const std::string& log)
{
    const std::string marker = "begins with seed ";
    const auto at = log.find(marker);
    if (at == std::string::npos) {
        // Empty stands for no match begun. The caller asserts against it first, or two runs
        // without a match would count as the same seed.
        return {};
    }
    const auto start = at + marker.size();
    // When the line is the log's last and has no newline, find gives npos and the length runs past
    // the end, which substr cuts to the rest of the text.
    return log.substr(start, log.find('\n', start) - start);
}

TEST(MainRoad, TheSameRunSeedPlaysTheSameMatch)
{
    std::vector<std::string> prefs = e2e::ReturningPlayer();
    prefs.insert(prefs.end(), {"TutorialStepsCompleted=true", "MagicFrequency=0"});
    auto road = [&](const std::string& seed) {
        // A folder for each call, so no run finds the saved state of the one before and only the
        // seed can make a difference.
        testsupport::TempDir dir;
        return e2e::RunTarvoHeadless(dir, e2e::MainRoadScript(), 1000, prefs, seed,
                                     {.intoGame = false, .draw = false, .extraArgs = {"--size", "720x1280"}});
    };
    const auto first = road("7");
    const auto again = road("7");
    const auto other = road("8");
    ASSERT_FALSE(MatchSeed(first.result.err).empty()) << first.result.err;
    EXPECT_EQ(MatchSeed(first.result.err), MatchSeed(again.result.err));
    EXPECT_EQ(e2e::GameFields(first.summary), e2e::GameFields(again.summary));
    EXPECT_NE(MatchSeed(first.result.err), MatchSeed(other.result.err));
}

} // namespace
