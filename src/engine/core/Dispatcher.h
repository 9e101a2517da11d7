// The main-thread dispatcher: any thread enqueues work, the frame loop drains it on the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Dispatcher final {
public:
    // The thread that constructs the dispatcher is the main thread.
    Dispatcher();

    // Thread-safe. Work runs on the main thread during a later Drain, in enqueue order.
    void Enqueue(std::function<void()> work);
    // Main thread only: runs everything queued before the call; work queued meanwhile waits a frame.
    void Drain();
    bool IsMainThread() const { return std::this_thread::get_id() == m_mainThread; }
    std::size_t Pending() const;

private:
    std::thread::id m_mainThread;
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_queue;
};

} // namespace engine
