// A multicast event: any number of subscribers, each called in the order it subscribed when the
// event is raised.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    // Identifies one subscription; 0 is never handed out.
    using Id = int;

    Id Subscribe(Handler handler)
    {
        m_handlers.push_back({++m_lastId, std::move(handler)});
        return m_lastId;
    }
    void Unsubscribe(Id id)
    {
        std::erase_if(m_handlers, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { m_handlers.clear(); }
    bool HasSubscribers() const { return !m_handlers.empty(); }

    // Calls the subscribers of the moment: one that subscribes or leaves during the call takes
    // effect at the next raise.
    void Raise(Args... args) const
    {
        const auto handlers = m_handlers;
        for (const Entry& entry : handlers) {
            entry.handler(args...);
        }
    }

private:
    struct Entry {
        Id id = 0;
        Handler handler;
    };
    std::vector<Entry> m_handlers;
    Id m_lastId = 0;
};

} // namespace engine
