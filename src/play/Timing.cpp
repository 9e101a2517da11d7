// The clock of play: creation, the cycle with its frame limiter and timing factor, step-time samples.
#include "play/Timing.h"

#include "engine/core/Time.h"
#include "play/GameManagerState.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <chrono>

namespace tarvo {

namespace {

std::unique_ptr<Timing>& TheInstance()
{
    static std::unique_ptr<Timing> instance;
    return instance;
}

engine::Clock& RealClock()
{
    static engine::SteadyClock clock;
    return clock;
}

// The modes whose frames follow the player's frame delay; every other mode runs at 10 frames a second.
// The board that keeps animating under the end-of-game summary counts as play, or the summary's
// count-up and the falling pieces would move in jerks.
bool FollowsFrameDelay(GameMode mode)
{
    return mode == MODE_PLAYGAME || mode == MODE_SCOREENTRY || mode == MODE_ABOUT || mode == MODE_BONUS ||
           mode == MODE_GAMENUMBERENTRY || mode == MODE_COMMENTENTRY || mode == MODE_PAUSE_GAMEPLAY_CONT_ANIM;
}

} // namespace

Timing& Timing::Instance()
{
    auto& instance = TheInstance();
    if (!instance) {
        instance = std::make_unique<Timing>(RealClock());
    }
    return *instance;
}

Timing& Timing::Create(engine::Clock& clock)
{
    TheInstance() = std::make_unique<Timing>(clock);
    return *TheInstance();
}

void Timing::Reset()
{
    TheInstance().reset();
}

Timing::Timing(engine::Clock& clock) : m_clock(clock) {}

std::int64_t Timing::timeGetTime() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(m_clock.Now()).count();
}

void Timing::Cycle(int minimumPeriodMs, float speed)
{
    StartTime = timeGetTime();
    LastCycle = StartTime - OldStartTime;
    const std::int64_t period = std::max(minimumPeriodMs, 0);
    if (LastCycle < period) {
        const std::int64_t sleep = std::clamp<std::int64_t>(period - LastCycle, 0, period);
        m_clock.SleepFor(std::chrono::milliseconds(sleep));
        // The cycle starts after the sleep: counted from before it, the slept time would count
        // again in the next frame and play would run faster than the clock.
        StartTime = timeGetTime();
        LastCycle = StartTime - OldStartTime;
    }
    // A frame that took no measurable time counts as 1 ms, so the factor is never 0.
    timefactor = static_cast<float>(std::max<std::int64_t>(LastCycle, 1)) / 30.0f * speed;

    if (Frames == -1) {
        Frames = 0;
        FrameAvg = 0.0;
    } else {
        FrameAvg = (FrameAvg * Frames + static_cast<double>(LastCycle)) / (Frames + 1);
        ++Frames;
    }
    OldStartTime = StartTime;
    if (LastCycle < 1000) {
        totaltime += static_cast<float>(LastCycle);
        frames += 1.0f;
    }
}

void Timing::TimerCycle(GameManagerState& controller)
{
    const GameMode mode = controller.Mode;
    const int period = FollowsFrameDelay(mode) ? PlayerData::MinimumFramePeriod() : kMenuFramePeriod;
    const bool scaled = (mode == MODE_PLAYGAME && !controller.WeDied) || mode == MODE_BONUS;
    Cycle(period, scaled ? PlayerData::GameSpeed() : 1.0f);

    if (controller.LastDifficulty == DIFF_TIME_ATTACK || controller.LastDifficulty == DIFF_ARMAGEDDON) {
        CreepDanger(controller);
        // Time spent in flight, explosions, ceiling moves, pauses and menus never counts.
        DangerCreepTime = StartTime;
    }
}

void Timing::SetupStepTime()
{
    StepTime.fill(0);
    StepSetCount = 0;
}

void Timing::IncStepTime(int w)
{
    // The controller counts tstep up at fixed points; a slot past the table is not kept.
    if (w >= 0 && w < kStepTimeSlots) {
        StepTime[static_cast<std::size_t>(w)] += timeGetTime() - StartTime;
    }
}

} // namespace tarvo
