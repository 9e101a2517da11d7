// Whole tournament matches whose score submissions fail on purpose: tried again and counted once,
// or, when every try fails, the player told on the message window, nothing counted and the results
// saying so.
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
    // Pixels of the message window's text.
    int messageText = 0;
    std::size_t counted = 0;
};

// The main road; when every try fails, the message that says so is taken with Return first.
FailedRun PlayWithFailures(const testsupport::TempDir& dir, int failures)
{
    const auto results = dir / "results.png";
    const auto message = dir / "message.png";
    std::vector<std::string> prefs = e2e::ReturningPlayer();
    prefs.insert(prefs.end(), {"TutorialStepsCompleted=true", "MagicFrequency=0"});
    const bool told = failures >= tarvo::ScoreSubmission::kAttempts;
    FailedRun played;
    played.run = e2e::RunTarvoHeadless(dir, e2e::MainRoadScript() + (told ? "1900 key Return\n" : ""), 2500, prefs, "7",
                                       {.intoGame = false,
                                        .draw = true,
                                        .extraArgs = {"--size", "1280x720", "--screenshot", "1800:" + message.string(),
                                                      "--screenshot", "2000:" + results.string()}},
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
    if (const auto image = engine::LoadPngImage(message)) {
        // The message's cream lines on the wood window in the middle of the screen.
        for (int y = 270; y < 365; ++y) {
            for (int x = 400; x < 880; ++x) {
                const engine::Color32 c = image->At(x, y);
                played.messageText += (c.r > 225 && c.g > 215 && c.b > 160) ? 1 : 0;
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
    EXPECT_LT(played.messageText, 200) << "nothing to tell";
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
    // The message window says it before the results come.
    EXPECT_GT(played.messageText, 2000);
    // The results' line says, in red, that the score was not submitted.
    EXPECT_GT(played.red, 200);
    EXPECT_LT(played.green, 20);
}

} // namespace
