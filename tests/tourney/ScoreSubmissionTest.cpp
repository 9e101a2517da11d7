// The final score's submission: answers from a worker thread, the tries on failure, the log line
// when it still fails, and nothing counted unless the platform counted it.
#include "flow/GameManagerFixture.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/services/TournamentPlatform.h"
#include "engine/ui/Label.h"
#include "flow/GameDialogs.h"
#include "flow/ui/ButtonExt.h"
#include "support/TempDir.h"
#include "tourney/ArenaCrossPlatformTarvoBridge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tarvo {
namespace {

// A tournament platform that answers each submission from its own thread and fails the first
// `failures` of them.
struct ScriptedPlatform final : MatchPlatform {
    // SubmitScore lowers this by one per call: 1 fails the first try and takes the second, 100
    // outlasts every try a test here lets happen.
    int failures = 0;
    // What ReturnToArena answers. False makes the game show the results itself instead of handing
    // the player back.
    bool canReturn = true;
    // Every score handed in, failed tries included, while counted holds the accepted ones alone.
    // The difference tells a try from a success.
    std::vector<int> submitted;
    std::vector<int> counted;
    std::vector<int> results;
    int aborts = 0;
    int returns = 0;

    bool InMatch() const override { return true; }
    void ReportMatchScore(int) override {}
    void AbortMatch() override { ++aborts; }
    void SubmitScore(int score, Success ok, Failure fail) override
    {
        submitted.push_back(score);
        // The comparison sees the value before it is lowered: with failures = 1 the first call
        // tests 1 > 0 and fails, the second tests 0 > 0 and succeeds.
        const bool fails = failures-- > 0;
        if (!fails) {
            counted.push_back(score);
        }
        // The answer comes from a thread other than the caller's, but join() waits for it, so it
        // has been given before SubmitScore returns. That keeps the tests repeatable and needs no
        // lock on the vectors.
        std::thread([=] { fails ? fail("scripted failure") : ok(); }).join();
    }
    void DisplayResults(int score) override { results.push_back(score); }
    bool ReturnToArena() override
    {
        ++returns;
        return canReturn;
    }
    void UpdateProgression(const UpdateDict&, Success, Failure) override {}
};

// Runs the GameManager against the scripted platform. A test submits, then runs frames: the
// platform answers on its worker thread, and the game's state changes only once the dispatcher is
// drained on the test's own thread.
class FinalScoreSubmission : public ::testing::Test {
protected:
    testsupport::GameManagerScene s;
    engine::Dispatcher dispatcher;
    // Refers into s, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    GameManager& gm = *s.gm;
    ScriptedPlatform platform;
    std::vector<std::string> warnings;
    engine::Log::Sink previousSink;

    void SetUp() override
    {
        s.services.dispatcher = &dispatcher;
        gm.seams.platform = &platform;
        // Every test starts from this score. The two tests of an altered score then write Score or
        // CryptScore directly, behind this setter.
        gm.SetCheckedScore(4321);
        // SetSink hands back the sink it replaces, which TearDown needs. The line arrives as a
        // view, so emplace_back makes an owned string of it.
        previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) {
                warnings.emplace_back(line);
            }
        });
    }
    // The test's sink captures this fixture, so it has to be replaced before the fixture is
    // destroyed.
    void TearDown() override { engine::Log::SetSink(previousSink); }
    // The warnings that say the score was not submitted.
    std::vector<std::string> NotSubmitted() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : warnings) {
            if (line.find("not submitted") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // Frames as the app runs them: the scene's step, then the main-thread work.
    void RunSeconds(double seconds)
    {
        // Simulated time at 60 frames a second, without sleeping: 0.1 seconds are 6 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            // Draining after the step lets an answer posted during the step take effect in the
            // same frame.
            s.Step();
            dispatcher.Drain();
        }
    }
    void Submit()
    {
        // Clearing the count gives the submission its full set of tries, whatever the scene left
        // in it.
        gm.ArenaSubmitAttempts = 0;
        gm.TryToSubmitScoreToArena();
    }
};

// The platform has already answered when Submit() returns, so the flag that is still false shows
// the answer was queued and not applied from the worker thread.
TEST_F(FinalScoreSubmission, ASuccessIsCountedOnceAndHandsBackToThePlatform)
{
    Submit();
    EXPECT_FALSE(gm.ArenaScoreCounted) << "the answer waits for the main thread";
    RunSeconds(0.1);
    EXPECT_EQ(platform.counted, std::vector<int>{4321});
    EXPECT_TRUE(gm.ArenaScoreCounted);
    EXPECT_EQ(platform.returns, 1);
    EXPECT_TRUE(platform.results.empty());
    EXPECT_TRUE(NotSubmitted().empty());
    // Three more retry delays pass to show that a success leaves no further try pending.
    RunSeconds(3.0 * GameManager::retrySeconds);
    EXPECT_EQ(platform.submitted.size(), 1u);
}

TEST_F(FinalScoreSubmission, APlatformThatCannotTakeThePlayerBackShowsTheResults)
{
    platform.canReturn = false;
    Submit();
    RunSeconds(0.1);
    EXPECT_EQ(platform.results, std::vector<int>{4321});
}

TEST_F(FinalScoreSubmission, AFailureIsTriedAgainAfterTheRetryDelayAndMaySucceed)
{
    platform.failures = 1;
    Submit();
    // Half a delay and then a whole one make 1.5 delays: past the second try, due after 1, and
    // short of a third, which would be due after 2.
    RunSeconds(0.5 * GameManager::retrySeconds);
    EXPECT_EQ(platform.submitted.size(), 1u) << "the next try waits for the retry delay";
    RunSeconds(GameManager::retrySeconds);
    EXPECT_EQ(platform.submitted.size(), 2u);
    EXPECT_EQ(platform.counted, std::vector<int>{4321});
    EXPECT_TRUE(gm.ArenaScoreCounted);
    // A failure that a later try makes good is not reported.
    EXPECT_TRUE(NotSubmitted().empty());
}

TEST_F(FinalScoreSubmission, WhenEveryTryFailsNothingIsCountedAndTheLogSaysWhatHappened)
{
    platform.failures = 100;
    Submit();
    // Three tries are two delays apart from first to last, and this runs five, so a fourth try
    // would show in the count below.
    RunSeconds((ScoreSubmission::kAttempts + 2) * GameManager::retrySeconds);
    EXPECT_EQ(platform.submitted.size(), static_cast<std::size_t>(ScoreSubmission::kAttempts));
    EXPECT_TRUE(platform.counted.empty());
    EXPECT_FALSE(gm.ArenaScoreCounted);
    const auto lines = NotSubmitted();
    // An ASSERT, because the next line reads lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "the final score 4321 was not submitted after 3 tries; the match does not count it");
    // The player reads it on the message window; its OK brings the results.
    GameDialogs& d = gm.Dialogs();
    ASSERT_TRUE(d.InfoContainer->ActiveInHierarchy());
    EXPECT_EQ(d.InfoLabel->Text(), ScoreSubmission::kNotSubmittedMessage);
    EXPECT_TRUE(platform.results.empty());
    d.InfoOkButton.button->Invoke();
    EXPECT_EQ(platform.results, std::vector<int>{4321}) << "the results show it as not submitted";
    // ReturnToArena is not even asked after a failure, although canReturn is true here.
    EXPECT_EQ(platform.returns, 0);
}

TEST_F(FinalScoreSubmission, WithoutAPlatformTheScoreIsNotCounted)
{
    // Swaps the scripted platform for the one the scene's own wiring supplies. The score is never
    // counted there, and the game treats that as failure: all tries are used and one warning is
    // logged.
    gm.seams.platform = s.wiring.Seams().platform;
    Submit();
    RunSeconds((ScoreSubmission::kAttempts + 2) * GameManager::retrySeconds);
    EXPECT_FALSE(gm.ArenaScoreCounted);
    EXPECT_EQ(gm.ArenaSubmitAttempts, ScoreSubmission::kAttempts);
    EXPECT_EQ(NotSubmitted().size(), 1u);
}

TEST_F(FinalScoreSubmission, AnAlteredScoreAbortsTheMatchAndSubmitsNothing)
{
    gm.Score = 999999;
    // Flipping the lowest bit changes the check copy whatever its value, so it no longer matches
    // itself. That ends the match, unlike the next test, where only Score is changed.
    gm.CryptScore ^= 1;
    Submit();
    RunSeconds(3.0 * GameManager::retrySeconds);
    EXPECT_EQ(platform.aborts, 1);
    EXPECT_TRUE(platform.submitted.empty());
    EXPECT_FALSE(gm.ArenaScoreCounted);
}

TEST_F(FinalScoreSubmission, TheSubmittedScoreIsTheOneTheCheckCopyHolds)
{
    gm.Score = 999999; // changed behind the check copy, which still matches itself
    Submit();
    RunSeconds(0.1);
    EXPECT_EQ(platform.submitted, std::vector<int>{4321});
    // Submitting also writes the check copy's value back over the changed Score.
    EXPECT_EQ(gm.Score, 4321);
}

} // namespace
} // namespace tarvo

namespace tarvo {
namespace {

// LaunchArena needs a delegate, but these tests start the match directly, so its callbacks have
// nothing to do.
struct NoDelegate final : engine::TournamentDelegate {
    void OnMatchWillBegin(const engine::TournamentMatch&) override {}
    void OnArenaWillExit() override {}
    void OnProgressionRoomEnter() override {}
};

// The game's own bridge to the local platform, a match in progress, and arena.db in a fresh folder.
class SubmissionToThePlatform : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the folder outlives everything that uses arena.db in
    // it.
    testsupport::TempDir dir;
    testsupport::GameManagerScene s;
    engine::Dispatcher dispatcher;
    NoDelegate delegate;
    std::unique_ptr<engine::TournamentPlatform> platform;
    GameManager& gm = *s.gm;

    void SetUp() override
    {
        s.services.dispatcher = &dispatcher;
        platform = std::make_unique<engine::TournamentPlatform>(
            dispatcher, dir / "arena.db", std::vector<engine::TournamentMatchType>{{"Classic", {}}}, "Player");
        // LaunchArena is given only the delegate, so the bridge has to know the platform
        // beforehand.
        ArenaCrossPlatformTarvoBridge::Bind(platform.get());
        ArenaCrossPlatformTarvoBridge::LaunchArena(delegate);
        ASSERT_TRUE(platform->StartMatch(0, 11));
        gm.SetCheckedScore(2468);
    }
    void TearDown() override
    {
        // The bridge was bound to a raw pointer, so it is reset before the platform is destroyed.
        ArenaCrossPlatformTarvoBridge::Reset();
        platform.reset();
    }
    // Until the platform's worker has answered and the answer has run on the main thread.
    void RunUntil(const std::function<bool()>& done)
    {
        // Gives up after 2000 frames without failing the test, so callers check the condition
        // again afterwards.
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            s.Step();
            dispatcher.Drain();
            // The worker needs real time, which the simulated steps do not give it.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(SubmissionToThePlatform, ACountedScoreIsInArenaDb)
{
    gm.TryToSubmitScoreToArena();
    RunUntil([this] { return gm.ArenaScoreCounted; });
    EXPECT_TRUE(gm.ArenaScoreCounted);
    EXPECT_EQ(platform->LastSubmission(), engine::TournamentPlatform::Submission::Counted);
    const auto results = platform->BestResults("Classic", 10);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].score, 2468);
}

TEST_F(SubmissionToThePlatform, AScoreThatFailsUntilTheLastTryIsCountedOnce)
{
    // Starts at 1 to script one failure fewer than there are tries: with 3 tries, two fail and the
    // last is counted.
    for (int i = 1; i < ScoreSubmission::kAttempts; ++i) {
        platform->ScriptSubmissionFailure("the platform is down");
    }
    gm.TryToSubmitScoreToArena();
    RunUntil([this] { return gm.ArenaScoreCounted; });
    EXPECT_TRUE(gm.ArenaScoreCounted);
    EXPECT_EQ(gm.ArenaSubmitAttempts, ScoreSubmission::kAttempts);
    EXPECT_EQ(platform->LastSubmission(), engine::TournamentPlatform::Submission::Counted);
    const auto results = platform->BestResults("Classic", 10);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].score, 2468);
}

TEST_F(SubmissionToThePlatform, WhenEveryTryFailsNothingIsCountedAndTheResultsSaySo)
{
    // Starts at 0, so there is a failure for every try.
    for (int i = 0; i < ScoreSubmission::kAttempts; ++i) {
        platform->ScriptSubmissionFailure("the platform is down");
    }
    gm.TryToSubmitScoreToArena();
    const GameDialogs& d = gm.Dialogs();
    // The message window is part of the condition because the lines below read its text and press
    // its OK.
    RunUntil([this, &d] {
        return gm.ArenaSubmitAttempts >= ScoreSubmission::kAttempts && dispatcher.Pending() == 0 &&
               d.InfoContainer->ActiveInHierarchy();
    });
    EXPECT_EQ(d.InfoLabel->Text(), ScoreSubmission::kNotSubmittedMessage);
    d.InfoOkButton.button->Invoke();
    // Pressing OK closes the matter and starts no further try.
    EXPECT_EQ(gm.ArenaSubmitAttempts, ScoreSubmission::kAttempts);
    EXPECT_FALSE(gm.ArenaScoreCounted);
    EXPECT_EQ(platform->CurrentScreen(), engine::TournamentPlatform::Screen::Results);
    EXPECT_EQ(platform->LastSubmission(), engine::TournamentPlatform::Submission::Failed);
    EXPECT_TRUE(platform->BestResults("Classic", 10).empty());
}

} // namespace
} // namespace tarvo
