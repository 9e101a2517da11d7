// One thread running posted jobs in order, for a service whose answers reach the game through the
// dispatcher. Each job holds the dispatcher's expectation until it has run.
#pragma once

#include "engine/core/Dispatcher.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class JobWorker final {
public:
    explicit JobWorker(Dispatcher& dispatcher);
    // Runs the jobs already posted, then stops.
    ~JobWorker();
    JobWorker(const JobWorker&) = delete;
    JobWorker& operator=(const JobWorker&) = delete;

    void Post(std::function<void()> job);
    // Waits until every job posted so far has run (their answers are queued, not run).
    void WaitUntilIdle();

private:
    void Loop();

    Dispatcher& m_dispatcher;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_thread; // last: starts once everything above exists
};

} // namespace engine
