// The real fetcher: transfers one at a time on its own worker thread, https through libcurl and
// local files read directly.
#pragma once

#include "engine/core/Dispatcher.h"
#include "engine/net/Fetcher.h"

#include <chrono>
#include <memory>
#include <thread>

namespace engine {

class CurlFetcher final : public Fetcher {
public:
    // How long quitting waits for the transfer under way to stop before it is left behind.
    static constexpr std::chrono::milliseconds kShutdownGrace{2000};

    // A dispatcher, when given, expects each transfer's answer until its callback has returned.
    explicit CurlFetcher(Dispatcher* dispatcher = nullptr, std::chrono::milliseconds shutdownGrace = kShutdownGrace);
    // Cuts the running transfer short and fails everything still queued, then joins the worker. A
    // worker that has not stopped within the grace is left to end alone: what it had not answered
    // yet is failed here, and nothing it does later reaches a caller.
    ~CurlFetcher() override;
    CurlFetcher(const CurlFetcher&) = delete;
    CurlFetcher& operator=(const CurlFetcher&) = delete;

    // file:// reads only a regular file (a FIFO or device is refused, never waited on).
    void Fetch(FetchRequest request, Done done, Failed failed) override;

private:
    struct State;

    Dispatcher* m_dispatcher;
    std::chrono::milliseconds m_shutdownGrace;
    // Shared with the worker, which may outlive the fetcher.
    std::shared_ptr<State> m_state;
    std::thread m_worker; // last: starts once everything above exists
};

} // namespace engine
