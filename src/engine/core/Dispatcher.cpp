// The main-thread dispatcher.
#include "engine/core/Dispatcher.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine {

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

} // namespace engine
