// Engine time: a monotonic clock (real or virtual), the frame delta and count, and UTC now.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

// The monotonic clock behind frame timing and the frame limiter. Never UTC.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::nanoseconds Now() const = 0;
    // Waits (or, for a virtual clock, advances) by the given span; negative spans do nothing.
    virtual void SleepFor(std::chrono::nanoseconds span) = 0;
};

class SteadyClock final : public Clock {
public:
    std::chrono::nanoseconds Now() const override;
    void SleepFor(std::chrono::nanoseconds span) override;
};

// Headless time: moves only when told to, so a run behaves like 60 Hz at any speed.
class VirtualClock final : public Clock {
public:
    std::chrono::nanoseconds Now() const override { return m_now; }
    void SleepFor(std::chrono::nanoseconds span) override;
    void Advance(std::chrono::nanoseconds span) { SleepFor(span); }

private:
    std::chrono::nanoseconds m_now{0};
};

class Time final {
public:
    explicit Time(Clock& clock);

    // Called by the frame loop at the start of each frame.
    void BeginFrame();

    float DeltaTime() const { return m_deltaTime * m_timeScale; }
    float UnscaledDeltaTime() const { return m_deltaTime; }
    std::int64_t FrameCount() const { return m_frameCount; }
    // Seconds of real (monotonic) time since start-up, unaffected by the time scale.
    double RealtimeSinceStartup() const;
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    Clock& MonotonicClock() { return m_clock; }

    // UTC wall time, for dates and records only; tests may replace the source.
    std::chrono::system_clock::time_point UtcNow() const;
    void SetUtcSource(std::function<std::chrono::system_clock::time_point()> source);

private:
    Clock& m_clock;
    std::chrono::nanoseconds m_start;
    std::chrono::nanoseconds m_frameStart{0};
    float m_deltaTime = 0.0f;
    float m_timeScale = 1.0f;
    std::int64_t m_frameCount = -1;
    std::function<std::chrono::system_clock::time_point()> m_utcSource;
};

} // namespace engine
