// Routines: C++20 coroutines resumed once per frame in start order, owned by a scheduler.
//
// A routine runs synchronously from its call up to its first co_await. It then waits for one of:
//   co_await NextFrame{};          the next frame
//   co_await WaitFrames{n};        n frames later
//   co_await WaitSeconds{s};       s seconds of real time later
//   co_await WaitUntil{predicate}; the first frame (from the next one on) where predicate() holds
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

struct RoutineWait {
    enum class Kind { None, Frames, Seconds, Until };
    Kind kind = Kind::None;
    bool pending = false; // set by an awaitable, turned into a due frame/time by the scheduler
    std::int64_t frames = 0;
    double seconds = 0.0;
    std::function<bool()> until;
    std::int64_t dueFrame = 0;
    double dueTime = 0.0;
};

class Routine final {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !m_handle || m_handle.done(); }
    Handle GetHandle() const { return m_handle; }

private:
    Handle m_handle;
};

namespace detail {
struct WaitAwaitable {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle)
    {
        handle.promise().wait = std::move(wait);
        handle.promise().wait.pending = true;
    }
    void await_resume() const noexcept {}
};
} // namespace detail

struct NextFrame {
    detail::WaitAwaitable operator co_await() const { return {{RoutineWait::Kind::Frames, false, 1, 0.0, {}, 0, 0.0}}; }
};
struct WaitFrames {
    std::int64_t frames;
    detail::WaitAwaitable operator co_await() const { return {{RoutineWait::Kind::Frames, false, frames, 0.0, {}, 0, 0.0}}; }
};
struct WaitSeconds {
    double seconds;
    detail::WaitAwaitable operator co_await() const { return {{RoutineWait::Kind::Seconds, false, 0, seconds, {}, 0, 0.0}}; }
};
struct WaitUntil {
    std::function<bool()> predicate;
    detail::WaitAwaitable operator co_await() const { return {{RoutineWait::Kind::Until, false, 0, 0.0, predicate, 0, 0.0}}; }
};

// Identifies a started routine so it can be stopped; 0 is "none".
using RoutineId = std::uint64_t;

// Runs routines once per frame in the order they were started. An owner tag (any pointer, usually
// the scene object) lets all routines of one owner stop together.
class RoutineScheduler final {
public:
    RoutineId Start(Routine routine, const void* owner, std::int64_t frame, double now);
    void Stop(RoutineId id);
    void StopOwnedBy(const void* owner);
    void StopAll();
    // Resumes every routine that is due at this frame and time.
    void Tick(std::int64_t frame, double now);
    bool IsRunning(RoutineId id) const;
    std::size_t Count() const;

private:
    struct Entry {
        RoutineId id;
        const void* owner;
        Routine routine;
        bool stopped = false;
    };
    void StopWhere(const std::function<bool(const Entry&)>& match);
    static void Schedule(RoutineWait& wait, std::int64_t frame, double now);
    std::vector<Entry> m_entries;
    RoutineId m_nextId = 1;
    bool m_ticking = false;
};

} // namespace engine
