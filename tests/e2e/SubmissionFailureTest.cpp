// Whole tournament matches whose score submissions fail on purpose: tried again and counted once,
// or, when every try fails, the player told, nothing counted and the results saying so.
#include "E2eSupport.h"
#include "engine/render/PixelImage.h"
#include "engine/services/TournamentStore.h"
#include "flow/ScoreSubmission.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FailedRun {
    e2e::Run run;
    int failedTries = 0;
    // Pixels of the results' submission line in the counted and the not-counted colour.
    int green = 0;
    int red = 0;
    std::size_t counted = 0;
};

FailedRun PlayWithFailures(const testsupport::TempDir& dir, int failures)
{
    const auto results = dir / "results.png";
    std::vector<std::string> prefs = e2e::ReturningPlayer();
    prefs.insert(prefs.end(), {"TutorialStepsCompleted=true", "MagicFrequency=0"});
    FailedRun played;
    played.run =
        e2e::RunTarvoHeadless(dir, e2e::MainRoadScript(), 2500, prefs, "7",
                              {.intoGame = false,
                               .draw = true,
                               .extraArgs = {"--size", "1280x720", "--screenshot", "2000:" + results.string()}},
                              {"TARVO_ARENA_SUBMISSION_FAILURES=" + std::to_string(failures)});
    const std::string& log = played.run.result.err;
    played.failedTries = e2e::Occurrences(log, "Fail: scripted failure");
    if (const auto image = engine::LoadPngImage(results)) {
        for (int y = 205; y < 240; ++y) {
            for (int x = 300; x < 980; ++x) {
                const engine::Color32 c = image->At(x, y);
                played.green += (c.g > 200 && c.r < 140 && c.b < 140) ? 1 : 0;
                played.red += (c.r > 220 && c.g < 140 && c.b < 120) ? 1 : 0;
            }
        }
    }
    played.counted = engine::TournamentStore(dir / "data" / "arena.db").BestResults("", 10).size();
    return played;
}

TEST(SubmissionFailure, ATryAfterTwoScriptedFailuresIsCountedOnce)
{
    testsupport::TempDir dir;
    const FailedRun played = PlayWithFailures(dir, 2);
    ASSERT_EQ(played.run.result.exitCode, 0) << played.run.result.err;
    const std::string& log = played.run.result.err;
    EXPECT_EQ(played.failedTries, 2) << log;
    EXPECT_NE(log.find("OnArenaSubmitScoreSuccessMainThread"), std::string::npos) << log;
    EXPECT_EQ(log.find("was not submitted"), std::string::npos) << log;
    EXPECT_EQ(log.find("tarvo error"), std::string::npos) << log;
    EXPECT_EQ(played.run.summary["scene"], "StartScene") << played.run.summary.dump();
    EXPECT_EQ(played.counted, 1u);
    EXPECT_GT(played.green, 200);
    EXPECT_LT(played.red, 20);
}

TEST(SubmissionFailure, WhenEveryTryFailsNothingIsCountedAndTheLogSaysSo)
{
    testsupport::TempDir dir;
    const FailedRun played = PlayWithFailures(dir, tarvo::ScoreSubmission::kAttempts);
    ASSERT_EQ(played.run.result.exitCode, 0) << played.run.result.err;
    const std::string& log = played.run.result.err;
    EXPECT_EQ(played.failedTries, tarvo::ScoreSubmission::kAttempts) << log;
    EXPECT_NE(log.find("was not submitted after 3 tries; the match does not count it"), std::string::npos) << log;
    EXPECT_EQ(log.find("OnArenaSubmitScoreSuccessMainThread"), std::string::npos) << log;
    EXPECT_EQ(log.find("tarvo error"), std::string::npos) << log;
    EXPECT_EQ(played.run.summary["scene"], "StartScene") << played.run.summary.dump();
    EXPECT_EQ(played.counted, 0u);
    // The results' line says, in red, that the score was not submitted.
    EXPECT_GT(played.red, 200);
    EXPECT_LT(played.green, 20);
}

} // namespace
