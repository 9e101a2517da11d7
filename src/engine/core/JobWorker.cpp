/*
 * Runs posted jobs one after another on a single thread, which sleeps on m_changed while there is
 * nothing to do. Post, the destructor and the end of a job all signal that same condition, so each
 * waiter checks its own predicate.
 */
#include "engine/core/JobWorker.h"

namespace engine {

JobWorker::JobWorker(Dispatcher& dispatcher)
    : m_dispatcher(dispatcher),
      m_thread([this] { Loop(); })
{
}

JobWorker::~JobWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void JobWorker::Post(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        // The expectation is taken before the worker can see the job, so the dispatcher's count
        // already covers it when it starts.
        m_jobs.push_back([job = std::move(job), expected = m_dispatcher.Expect()] { job(); });
    }
    m_changed.notify_all();
}

void JobWorker::WaitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.empty() && !m_running; });
}

void JobWorker::Loop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        // Waking with an empty queue means stopping; jobs still queued at shutdown run first.
        if (m_jobs.empty()) {
            return;
        }
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_running = true;
        lock.unlock();
        job();
        job = nullptr; // lets go of the expectation before the worker counts as idle
        lock.lock();
        m_running = false;
        m_changed.notify_all();
    }
}

} // namespace engine
