// Routines and their scheduler.
#include "engine/core/Routine.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

// Runs coroutines in steps, one resume at most per tick. Start queues a routine with its first
// wait, Tick resumes those whose wait is over, and Schedule turns each new wait into a due frame
// and time. The stop calls mark entries, which are erased at once or, during a tick, at its end.
// An exception is logged here and ends only the routine that threw it.
void Routine::promise_type::unhandled_exception()
{
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error("a routine stopped on an exception: ", error.what());
    } catch (...) {
        Log::Error("a routine stopped on an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (m_handle) {
            m_handle.destroy();
        }
        // Emptying the source leaves a single owner, so the coroutine frame is destroyed only
        // once.
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (m_handle) {
        m_handle.destroy();
    }
}

void RoutineScheduler::Schedule(RoutineWait& wait, std::int64_t frame, double now)
{
    if (!wait.pending) {
        return;
    }
    wait.pending = false;
    // At least one frame always passes: at frame 10, a wait of 3 frames is due at 13, while a wait
    // of 0 frames, or of another kind, is due no earlier than 11.
    wait.dueFrame = frame + std::max<std::int64_t>(wait.kind == RoutineWait::Kind::Frames ? wait.frames : 1, 1);
    wait.dueTime = now + wait.seconds;
}

RoutineId RoutineScheduler::Start(Routine routine, const void* owner, std::int64_t frame, double now)
{
    if (routine.Done()) {
        return 0; // finished synchronously
    }
    Schedule(routine.GetHandle().promise().wait, frame, now);
    const RoutineId id = m_nextId++;
    m_entries.push_back({id, owner, std::move(routine)});
    return id;
}

void RoutineScheduler::StopWhere(const std::function<bool(const Entry&)>& match)
{
    for (auto& entry : m_entries) {
        if (match(entry)) {
            entry.stopped = true;
        }
    }
    // Outside a tick the frames go at once, so nothing they hold outlives its owner.
    if (!m_ticking) {
        std::erase_if(m_entries, [](const Entry& entry) { return entry.stopped; });
    }
}

void RoutineScheduler::Stop(RoutineId id)
{
    StopWhere([id](const Entry& entry) { return entry.id == id; });
}

void RoutineScheduler::StopOwnedBy(const void* owner)
{
    StopWhere([owner](const Entry& entry) { return entry.owner == owner; });
}

void RoutineScheduler::StopAll()
{
    StopWhere([](const Entry&) { return true; });
}

void RoutineScheduler::Tick(std::int64_t frame, double now)
{
    // A routine that calls Tick while being resumed gets no nested pass.
    if (m_ticking) {
        return;
    }
    m_ticking = true;
    // Indexes, not iterators: a resumed routine may start others, which wait for a later frame.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].stopped || m_entries[i].routine.Done()) {
            continue;
        }
        // The handle is copied because resuming may start a routine and reallocate m_entries; the
        // promise lives in the coroutine frame and does not move.
        const Routine::Handle handle = m_entries[i].routine.GetHandle();
        RoutineWait& wait = handle.promise().wait;
        bool due = frame >= wait.dueFrame;
        if (due && wait.kind == RoutineWait::Kind::Seconds) {
            due = now >= wait.dueTime;
        } else if (due && wait.kind == RoutineWait::Kind::Until) {
            // An empty condition counts as met, so such a routine resumes on its due frame.
            due = !wait.until || wait.until();
        }
        if (!due) {
            continue;
        }
        handle.resume();
        Schedule(handle.promise().wait, frame, now);
    }
    std::erase_if(m_entries, [](const Entry& entry) { return entry.stopped || entry.routine.Done(); });
    m_ticking = false;
}

bool RoutineScheduler::IsRunning(RoutineId id) const
{
    // Stopped and finished entries can linger until the tick ends, so they are filtered out here.
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [id](const Entry& entry) { return entry.id == id && !entry.stopped && !entry.routine.Done(); });
}

std::size_t RoutineScheduler::Count() const
{
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& entry) {
        return !entry.stopped && !entry.routine.Done();
    }));
}

} // namespace engine
