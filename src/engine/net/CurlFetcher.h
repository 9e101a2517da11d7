// The real fetcher: libcurl transfers, one at a time, on its own worker thread.
#pragma once

#include "engine/core/Dispatcher.h"
#include "engine/net/Fetcher.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

class CurlFetcher final : public Fetcher {
public:
    // A dispatcher, when given, expects each transfer's answer until its callback has returned.
    explicit CurlFetcher(Dispatcher* dispatcher = nullptr);
    // Cuts the running transfer short and fails everything still queued, then joins the worker.
    ~CurlFetcher() override;
    CurlFetcher(const CurlFetcher&) = delete;
    CurlFetcher& operator=(const CurlFetcher&) = delete;

    void Fetch(FetchRequest request, Done done, Failed failed) override;

private:
    struct Job {
        FetchRequest request;
        Done done;
        Failed failed;
        Dispatcher::Expectation expected;
    };

    void Work();
    void Run(Job& job);

    Dispatcher* m_dispatcher;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::atomic<bool> m_stopping{false};
    std::thread m_worker; // last: starts once everything above exists
};

} // namespace engine
