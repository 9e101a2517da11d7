// The main-thread dispatcher.
#include "engine/core/Dispatcher.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine {

// Collects work from other threads and runs it on the thread that built the object. Enqueue and
// Drain meet at one locked queue, while Expect and AwaitExpected share a count of answers still
// due.
Dispatcher::Dispatcher() : m_mainThread(std::this_thread::get_id()) {}

void Dispatcher::Enqueue(std::function<void()> work)
{
    std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(work));
}

void Dispatcher::Drain()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(m_mutex);
        // Taking the whole batch under the lock and running it unlocked lets work call Enqueue
        // without deadlocking.
        batch.swap(m_queue);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error("dispatched work failed: ", error.what());
        }
    }
}

std::size_t Dispatcher::Pending() const
{
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

Dispatcher::Expectation Dispatcher::Expect()
{
    {
        std::lock_guard lock(m_mutex);
        ++m_expected;
    }
    // A shared_ptr built with a deleter calls it even for a null pointer, so dropping the last
    // copy runs Fulfilled once.
    return Expectation(nullptr, [this](void*) { Fulfilled(); });
}

void Dispatcher::Fulfilled()
{
    {
        std::lock_guard lock(m_mutex);
        --m_expected;
    }
    m_expectedChanged.notify_all();
}

bool Dispatcher::AwaitExpected(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    return m_expectedChanged.wait_for(lock, limit, [this] { return m_expected == 0; });
}

} // namespace engine
