// Jobs shared out over short-lived threads.
#include "engine/core/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace engine {

// Threads claim job indexes from one atomic counter, so each job runs once; the jthreads join when
// the vector is destroyed.
void RunParallel(const std::vector<std::function<void()>>& jobs)
{
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            jobs[job]();
        }
    };
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::jthread> threads;
    // Starts at 1 for the caller: three jobs on eight cores start two threads.
    for (unsigned i = 1; i < workers && i < jobs.size(); ++i) {
        threads.emplace_back(work);
    }
    work();
}

} // namespace engine
