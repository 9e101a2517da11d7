// The clock of play on virtual time: timing factor, frame limiter and statistics.
#include "play/Timing.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using tarvo::Timing;

class TimingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_clock.Advance(1000ms);
        m_timing = &Timing::Create(m_clock);
        m_timing->Cycle(0, 1.0f); // the first cycle only starts the count
    }
    void TearDown() override { Timing::Reset(); }

    // One frame of the given length, then the clock's cycle; returns how far the limiter slept.
    std::int64_t Frame(std::chrono::milliseconds length, int minimumPeriod, float speed = 1.0f)
    {
        m_clock.Advance(length);
        const auto before = m_clock.Now();
        m_timing->Cycle(minimumPeriod, speed);
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_clock.Now() - before).count();
    }

    engine::VirtualClock m_clock;
    Timing* m_timing = nullptr;
};

TEST_F(TimingTest, TimeFactorFollowsTheFrameLength)
{
    struct Case {
        int frameMs;
        float speed;
        float timefactor;
    };
    for (const Case c : {Case{0, 1.0f, 1.0f / 30.0f}, // no measurable time counts as 1 ms
                         Case{30, 1.0f, 1.0f}, Case{30, 2.5f, 2.5f}, Case{16, 1.0f, 16.0f / 30.0f},
                         Case{6000, 1.0f, 200.0f}}) { // a long interruption is not clamped
        Frame(std::chrono::milliseconds(c.frameMs), 0, c.speed);
        EXPECT_FLOAT_EQ(m_timing->timefactor, c.timefactor) << c.frameMs << " ms at speed " << c.speed;
        EXPECT_GT(m_timing->timefactor, 0.0f);
    }
}

TEST_F(TimingTest, LimiterSleepsUpToTheMinimumPeriodOnTheClock)
{
    struct Case {
        int frameMs;
        int period;
        std::int64_t slept;
        std::int64_t lastCycle;
    };
    for (const Case c : {Case{5, 20, 15, 20}, Case{20, 20, 0, 20}, Case{35, 20, 0, 35}, Case{0, 0, 0, 0},
                         Case{16, Timing::kMenuFramePeriod, 84, 100}, Case{250, Timing::kMenuFramePeriod, 0, 250},
                         Case{5, -40, 0, 5}}) {
        EXPECT_EQ(Frame(std::chrono::milliseconds(c.frameMs), c.period), c.slept) << c.frameMs << "/" << c.period;
        EXPECT_EQ(m_timing->LastCycle, c.lastCycle);
    }
}

TEST_F(TimingTest, PlayTimeKeepsPaceWithTheClockWhileTheLimiterSleeps)
{
    const std::int64_t start = m_timing->timeGetTime();
    float played = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_EQ(Frame(5ms, 20), 15) << "frame " << frame;
        played += m_timing->timefactor * 30.0f;
    }
    EXPECT_FLOAT_EQ(played, static_cast<float>(m_timing->timeGetTime() - start));
}

TEST_F(TimingTest, LimiterNeverSleepsLongerThanThePeriod)
{
    // A previous start later than now (a replaced clock) must not turn into a long sleep.
    m_timing->OldStartTime = m_timing->timeGetTime() + 5000;
    EXPECT_EQ(Frame(0ms, 20), 20);
}

TEST_F(TimingTest, StatisticsAverageTheCyclesAndSkipLongOnes)
{
    Frame(10ms, 0);
    Frame(30ms, 0);
    Frame(2000ms, 0);
    EXPECT_EQ(m_timing->Frames, 3);
    EXPECT_DOUBLE_EQ(m_timing->FrameAvg, (10.0 + 30.0 + 2000.0) / 3.0);
    // The start-up cycle (1000 ms since the clock's start) and the 2000 ms one are not summed.
    EXPECT_FLOAT_EQ(m_timing->frames, 2.0f);
    EXPECT_FLOAT_EQ(m_timing->totaltime, 40.0f);
}

TEST_F(TimingTest, StepTimesSumPerSlotAndResetAtANewGame)
{
    Frame(10ms, 0);
    m_clock.Advance(4ms);
    m_timing->IncStepTime(3);
    m_clock.Advance(2ms);
    m_timing->IncStepTime(3);
    m_timing->IncStepTime(Timing::kStepTimeSlots); // past the table: ignored
    EXPECT_EQ(m_timing->StepTime[3], 4 + 6);
    m_timing->SetupStepTime();
    EXPECT_EQ(m_timing->StepTime[3], 0);
    EXPECT_EQ(m_timing->StepSetCount, 0);
}

TEST_F(TimingTest, FanfareTimerAndTapLength)
{
    m_timing->SetFan2Timer();
    m_clock.Advance(801ms);
    EXPECT_EQ(m_timing->Fan2TimeElapsed(), 801);
    m_timing->MouseClickStarttime = 2.0f;
    m_timing->MouseClickEndtime = 2.2f;
    EXPECT_TRUE(m_timing->IsMouseTap());
    m_timing->MouseClickEndtime = 2.25f;
    EXPECT_FALSE(m_timing->IsMouseTap());
}

} // namespace
