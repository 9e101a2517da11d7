// Routines: start order, synchronous start, waits in frames, seconds and conditions, stops.
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::WaitFrames;
using engine::WaitSeconds;
using engine::WaitUntil;

// The log is held by reference, so it must outlive the routine. The name is taken by value because
// the coroutine keeps its own copy across suspensions; a reference to a temporary would dangle
// after the first one. With steps = 2 it writes three entries, the first before any wait.
Routine Recorder(std::vector<std::string>& log, std::string name, int steps)
{
    log.push_back(name + "0");
    for (int i = 1; i <= steps; ++i) {
        co_await NextFrame{};
        log.push_back(name + std::to_string(i));
    }
}

struct Frames {
    engine::VirtualClock clock;
    engine::Time time{clock};
    engine::Scene scene{time};

    // One frame of 1/60 s, as the headless loop runs it.
    void Step()
    {
        // A sixtieth of a second rounded up, so that 30 steps give 500,000,010 ns and reach 0.5 s;
        // rounded down, they would stop 20 ns short and the wait would need a 31st frame.
        clock.Advance(std::chrono::nanoseconds(16'666'667));
        time.BeginFrame();
        scene.Update();
    }
};

TEST(Routine, RunsSynchronouslyToTheFirstSuspensionThenResumesInStartOrder)
{
    Frames frames;
    frames.time.BeginFrame();
    engine::RoutineScheduler& scheduler = frames.scene.Routines();
    std::vector<std::string> log;
    scheduler.Start(Recorder(log, "a", 2), nullptr, frames.time.FrameCount(), 0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
    scheduler.Start(Recorder(log, "b", 1), nullptr, frames.time.FrameCount(), 0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0"}));
    frames.Step();
    // Both resume once in this frame, a before b. b has no steps left and ends here, so the next
    // frame adds only a2.
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
    frames.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1", "a2"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

struct WaitCase {
    const char* name;
    std::function<Routine(bool&)> make;
    int framesUntilDone; // counted from the frame of the start
};

Routine WaitsFrames(bool& done, int frames)
{
    co_await WaitFrames{frames};
    done = true;
}

Routine WaitsSeconds(bool& done, double seconds)
{
    co_await WaitSeconds{seconds};
    done = true;
}

Routine WaitsForFlag(bool& done, const bool& flag)
{
    // The condition reads the caller's variable through the reference, so that variable must
    // outlive the wait.
    co_await WaitUntil{[&flag] { return flag; }};
    done = true;
}

TEST(Routine, WaitsInFramesAndRealSeconds)
{
    const std::vector<WaitCase> cases = {
        {"one frame", [](bool& done) { return WaitsFrames(done, 1); }, 1},
        {"five frames", [](bool& done) { return WaitsFrames(done, 5); }, 5},
        {"zero frames still yields once", [](bool& done) { return WaitsFrames(done, 0); }, 1},
        // 0.5 s at 60 Hz is due at the 30th frame (30 x 16.67 ms = 500 ms).
        {"half a second", [](bool& done) { return WaitsSeconds(done, 0.5); }, 30},
        {"one second", [](bool& done) { return WaitsSeconds(done, 1.0); }, 60},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Frames frames;
        frames.time.BeginFrame();
        bool done = false;
        frames.scene.Routines().Start(testCase.make(done), nullptr, frames.time.FrameCount(),
                                      frames.time.RealtimeSinceStartup());
        int count = 0;
        // The cap ends the loop if a wait never finishes. It lies well above the longest case of
        // 60 frames, so count then stops at 200 and the check below fails.
        while (!done && count < 200) {
            frames.Step();
            ++count;
        }
        EXPECT_EQ(count, testCase.framesUntilDone);
    }
}

TEST(Routine, WaitUntilChecksFromTheNextFrame)
{
    Frames frames;
    frames.time.BeginFrame();
    bool flag = true;
    bool done = false;
    frames.scene.Routines().Start(WaitsForFlag(done, flag), nullptr, 0, 0.0);
    EXPECT_FALSE(done);
    // The flag was true at the start, yet the routine did not finish. Clearing it before the first
    // frame shows that its value is read then and not remembered from the start.
    flag = false;
    frames.Step();
    EXPECT_FALSE(done);
    flag = true;
    frames.Step();
    EXPECT_TRUE(done);
}

struct Counter final : engine::Component {
    int* ticks;
    explicit Counter(int* counter) : ticks(counter) {}
    Routine Count()
    {
        for (;;) {
            ++*ticks;
            co_await NextFrame{};
        }
    }
    void Start() override { StartRoutine(Count()); }
};

TEST(Routine, StopsWithItsObject)
{
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        Frames frames;
        frames.time.BeginFrame();
        int ticks = 0;
        engine::GameObject& object = frames.scene.CreateObject("counter");
        object.AddComponent<Counter>(&ticks);
        frames.Step();
        frames.Step();
        // The first frame starts the component, and its routine counts to 1 at once without being
        // resumed again in that frame; the second frame makes it 2.
        EXPECT_EQ(ticks, 2);
        if (destroy) {
            frames.scene.Destroy(object);
        } else {
            object.SetActive(false);
        }
        frames.Step();
        frames.Step();
        EXPECT_EQ(ticks, 2);
        // The routine must be gone from the scheduler, not just paused.
        EXPECT_EQ(frames.scene.Routines().Count(), 0u);
    }
}

} // namespace
