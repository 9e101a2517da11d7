// Engine time.
#include "engine/core/Time.h"

#include <thread>

namespace engine {

// Measures time from a replaceable monotonic clock and turns it into a frame count, a frame delta
// and the seconds since start, with UTC read apart from these.
std::chrono::nanoseconds SteadyClock::Now() const
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void SteadyClock::SleepFor(std::chrono::nanoseconds span)
{
    if (span.count() > 0) {
        std::this_thread::sleep_for(span);
    }
}

void VirtualClock::SleepFor(std::chrono::nanoseconds span)
{
    if (span.count() > 0) {
        m_now += span;
    }
}

Time::Time(Clock& clock) : m_clock(clock), m_start(clock.Now()), m_frameStart(m_start) {}

void Time::BeginFrame()
{
    const auto now = m_clock.Now();
    ++m_frameCount;
    // The count starts at -1, so the first call makes it 0 and reports a delta of 0, leaving out
    // the time spent on start-up.
    m_deltaTime = m_frameCount == 0 ? 0.0f : std::chrono::duration<float>(now - m_frameStart).count();
    m_frameStart = now;
}

double Time::RealtimeSinceStartup() const
{
    // Reads the clock at each call, so two calls within one frame can differ.
    return std::chrono::duration<double>(m_clock.Now() - m_start).count();
}

std::chrono::system_clock::time_point Time::UtcNow() const
{
    return m_utcSource ? m_utcSource() : std::chrono::system_clock::now();
}

void Time::SetUtcSource(std::function<std::chrono::system_clock::time_point()> source)
{
    m_utcSource = std::move(source);
}

} // namespace engine
