// The main-thread dispatcher: any thread enqueues work, the frame loop drains it on the main thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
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

    // A worker's answer on its way: held by the worker's job until the answer is enqueued (never
    // by the answer itself). On a virtual clock the frame waits for every expected answer, so a
    // headless run sees it in the frame a real run at 60 Hz would, however busy the machine is.
    using Expectation = std::shared_ptr<void>;
    Expectation Expect();
    // Main thread: true once nothing is expected any more; false when the limit passed first.
    bool AwaitExpected(std::chrono::milliseconds limit);

private:
    void Fulfilled();

    std::thread::id m_mainThread;
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_queue;
    int m_expected = 0;
    std::condition_variable m_expectedChanged;
};

} // namespace engine
