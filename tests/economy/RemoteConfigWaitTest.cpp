// The start-up wait for remote configuration: how long it waits and what it reports.
#include "economy/RemoteConfigFixture.h"

#include "engine/core/Scene.h"

namespace {

using economytest::RemoteConfigTest;
using tarvo::RemoteConfigSettings;
using Script = engine::LocalRemoteConfig::Script;

// Two kinds of time meet here: the routine waits in virtual time, which the test advances, while
// the service answers in real time through the dispatcher.
class RemoteConfigWait : public RemoteConfigTest {
protected:
    // Runs frames of 1/60 s until the routine ends or the virtual time passes `limit` seconds;
    // the seconds of virtual time it took.
    double RunWait(bool updated, double limit)
    {
        // Brings the frame count and the time up to date before the routine is started with them.
        time.BeginFrame();
        const auto id = scene.Routines().Start(RemoteConfigSettings::WaitForFetch(updated, time), this,
                                               time.FrameCount(), time.RealtimeSinceStartup());
        while (scene.Routines().IsRunning(id) && time.RealtimeSinceStartup() < limit) {
            // One frame is about 1/60 s, so a ten-second wait takes about 600 frames and almost no
            // real time.
            clock.Advance(std::chrono::nanoseconds(16'666'667));
            time.BeginFrame();
            // Drained before the scene updates, so the routine sees an answer in the same frame.
            dispatcher.Drain();
            scene.Update();
        }
        return time.RealtimeSinceStartup();
    }
    // Blocks (in real time) until the service's answer is queued for the main thread.
    void AwaitAnswer()
    {
        // Gives up quietly after 5000 waits of at least 1 ms, so a missing answer shows in the
        // caller's checks.
        for (int i = 0; i < 5000 && dispatcher.Pending() == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The order matters: the time refers to the clock and the scene to the time.
    engine::VirtualClock clock;
    engine::Time time{clock};
    engine::Scene scene{time};
};

TEST_F(RemoteConfigWait, AfterAnUpdateASlowFetchIsWaitedForTenSecondsThenReportedAsTimedOut)
{
    // The answer is an hour of real time away, so only the timeout can end the wait.
    service->SetScript({Script::Outcome::Answer, std::chrono::hours(1), {}});
    const double waited = RunWait(true, 60.0);
    // The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(waited, 10.0, 0.05);
    EXPECT_FALSE(Settings().RemoteConfigIsDone());
    const auto lines = analytics.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["value"], "first_rc_timed_out");
    EXPECT_EQ(lines[1]["event"], "RC_timed_out_first_run");
}

TEST_F(RemoteConfigWait, AfterAnUpdateAFetchThatArrivesInTimeIsReportedAsSucceeded)
{
    WriteSource(R"({"Revive1Price": 15})");
    time.BeginFrame();
    // The call itself starts the fetch. The answer is awaited before any frame runs, since virtual
    // seconds could pass faster than the real fetch.
    auto routine = RemoteConfigSettings::WaitForFetch(true, time);
    AwaitAnswer();
    const auto id = scene.Routines().Start(std::move(routine), this, time.FrameCount(), time.RealtimeSinceStartup());
    // Three frames are 0.05 s, far below the ten-second limit, so the routine can only have ended
    // because of the fetch.
    for (int frame = 0; frame < 3 && scene.Routines().IsRunning(id); ++frame) {
        clock.Advance(std::chrono::nanoseconds(16'666'667));
        time.BeginFrame();
        dispatcher.Drain();
        scene.Update();
    }
    EXPECT_FALSE(scene.Routines().IsRunning(id));
    EXPECT_EQ(Settings().Revive1Price(), 15);
    EXPECT_EQ(analytics.EventNames(), (std::vector<std::string>{"RC_fetch_status", "RC_succeeded_first_run"}));
}

TEST_F(RemoteConfigWait, AnOrdinaryStartDoesNotWaitAndReportsNoFirstRunOutcome)
{
    service->SetScript({Script::Outcome::Answer, std::chrono::hours(1), {}});
    time.BeginFrame();
    const auto routine = RemoteConfigSettings::WaitForFetch(false, time);
    EXPECT_TRUE(routine.Done()); // finished before the first frame
    EXPECT_FALSE(Settings().RemoteConfigIsDone());
    EXPECT_TRUE(analytics.Lines().empty());
}

TEST(RemoteConfigTimeout, TenSecondsAfterAnUpdateOrNewInstallAndNoneOtherwise)
{
    EXPECT_EQ(RemoteConfigSettings::RemoteConfigFetchTimeoutInSeconds(true), 10.0f);
    // A limit of zero is what lets an ordinary start finish without waiting a frame.
    EXPECT_EQ(RemoteConfigSettings::RemoteConfigFetchTimeoutInSeconds(false), 0.0f);
}

} // namespace
