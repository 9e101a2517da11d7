// The clock of play: frame limiter, timing factor, step-time samples and the timed drops.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace engine {
class Clock;
}

namespace tarvo {

class GameManagerState;

// The single clock of play. Times are milliseconds of the monotonic clock (never UTC); one unit
// of play time is 30 ms of frame time, and `timefactor` is the frame's length in those units.
class Timing final {
public:
    static constexpr float MAX_MOUSE_TAP_TIME = 0.25f;
    static constexpr int kStepTimeSlots = 20;
    // Frame period outside play and text entry, in ms.
    static constexpr int kMenuFramePeriod = 100;

    // The clock of play; created on first use on the real monotonic clock.
    static Timing& Instance();
    // Start-up (and tests) hand over the scene's monotonic clock; replaces any clock made before.
    static Timing& Create(engine::Clock& clock);
    static void Reset();

    explicit Timing(engine::Clock& clock);

    // Now, in ms of the monotonic clock.
    std::int64_t timeGetTime() const;

    float MouseClickTotalTime() const { return MouseClickEndtime - MouseClickStarttime; }
    bool IsMouseTap() const { return MouseClickTotalTime() < MAX_MOUSE_TAP_TIME; }

    // The frame limiter and timing factor: holds the frame to at least minimumPeriodMs (sleeping
    // through the clock, so virtual time advances instead), then timefactor = frame / 30 * speed.
    void Cycle(int minimumPeriodMs, float speed);

    // The cycle at the end of every frame's display: the limiter for the controller's mode, then,
    // in time attack and Armageddon, the creeping danger meter with its timed drops.
    void TimerCycle(GameManagerState& controller);
    // Time attack: the ceiling comes down a row.
    void TimeAttackDrop(GameManagerState& controller);
    // Armageddon: the board moves down a row under a new random top row; nothing on an empty board.
    void ArmageddonDrop(GameManagerState& controller);
    // Clears the lowest occupied row and numberOfLevels rows above it (a revive).
    void ArmageddonExplodeBottomRows(int numberOfLevels, GameManagerState& controller);
    // The lowest row (17 up to 0) with a piece in a live column; -1 on an empty board.
    static int LowestOccupiedRow(const GameManagerState& controller);

    void SetFan2Timer() { Fanfare2Start = timeGetTime(); }
    std::int64_t Fan2TimeElapsed() const { return timeGetTime() - Fanfare2Start; }

    void SetupStepTime();
    void IncStepTime(int w);

    float MouseClickStarttime = 0.0f;
    float MouseClickEndtime = 0.0f;
    int tstep = 0;
    bool ReadyToLaunch = false;
    std::int64_t Fanfare2Start = 0;
    // Before the first cycle, as if one of 1 ms had passed: nothing may divide by zero.
    float timefactor = 1.0f / 30.0f;
    std::int64_t StartTime = 0;
    std::int64_t OldStartTime = 0;
    std::int64_t LastCycle = 0;
    // 0 means the creep is not running.
    std::int64_t DangerCreepTime = 0;
    float DangerCreep = 0.0f;
    float DangerCreepDivisor = 5000.0f;
    int Frames = -1;
    double FrameAvg = 0.0;
    float totaltime = 0.0f;
    float frames = 0.0f;
    std::array<std::int64_t, kStepTimeSlots> StepTime{};
    int StepSetCount = 0;

private:
    void CreepDanger(GameManagerState& controller);

    engine::Clock& m_clock;
};

} // namespace tarvo
