// The real fetcher: libcurl transfers, one at a time, on its own worker thread.
#pragma once

#include "engine/net/Fetcher.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

class CurlFetcher final : public Fetcher {
public:
    CurlFetcher();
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
    };

    void Work();
    void Run(Job& job);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::atomic<bool> m_stopping{false};
    std::thread m_worker; // last: starts once everything above exists
};

} // namespace engine
