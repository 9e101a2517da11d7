// The main-thread dispatcher under work from many threads.
#include "engine/core/Dispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>
#include <vector>

namespace {

// Checks that work enqueued from other threads runs only inside Drain, on the thread that made the
// dispatcher, and in the order each thread queued it. Work queued by running work is left for the
// next Drain. Expect hands out a token, and AwaitExpected blocks until no token is left or its
// time limit has passed.
TEST(Dispatcher, WorkFromEightThreadsRunsOnTheMainThreadInOrderPerThread)
{
    engine::Dispatcher dispatcher;
    constexpr int kThreads = 8;
    constexpr int kItems = 500;
    // Neither this map nor the flag has a lock: both are touched only by drained work and by the
    // test itself, on one thread.
    std::map<int, std::vector<int>> seen;
    bool allOnMain = true;
    {
        // The jthreads join when this scope ends, so the Drain after it finds everything that the
        // 50 frames left over.
        std::vector<std::jthread> workers;
        for (int t = 0; t < kThreads; ++t) {
            workers.emplace_back([&, t] {
                for (int i = 0; i < kItems; ++i) {
                    dispatcher.Enqueue([&, t, i] {
                        allOnMain = allOnMain && dispatcher.IsMainThread();
                        seen[t].push_back(i);
                    });
                }
            });
        }
        // Drain while the workers are still enqueuing, as the frame loop would.
        for (int frame = 0; frame < 50; ++frame) {
            dispatcher.Drain();
        }
    }
    dispatcher.Drain();
    EXPECT_TRUE(allOnMain);
    ASSERT_EQ(seen.size(), static_cast<size_t>(kThreads));
    for (const auto& [thread, items] : seen) {
        ASSERT_EQ(items.size(), static_cast<size_t>(kItems)) << "thread " << thread;
        for (int i = 0; i < kItems; ++i) {
            EXPECT_EQ(items[i], i) << "thread " << thread;
        }
    }
}

TEST(Dispatcher, WorkQueuedDuringADrainWaitsForTheNextFrame)
{
    engine::Dispatcher dispatcher;
    int runs = 0;
    dispatcher.Enqueue([&] {
        ++runs;
        dispatcher.Enqueue([&] { ++runs; });
    });
    dispatcher.Drain();
    EXPECT_EQ(runs, 1);
    dispatcher.Drain();
    EXPECT_EQ(runs, 2);
}

TEST(Dispatcher, AnExpectedAnswerIsAwaitedUntilItsWorkerHasEnqueuedIt)
{
    using namespace std::chrono_literals;
    engine::Dispatcher dispatcher;
    EXPECT_TRUE(dispatcher.AwaitExpected(0ms));
    bool answered = false;
    // The token is taken here, before the thread starts, so the wait below cannot miss it. It goes
    // only when the worker's lambda is destroyed, after Enqueue, so a successful wait means the
    // answer is already queued.
    std::jthread worker([&, expected = dispatcher.Expect()] {
        std::this_thread::sleep_for(50ms); // a slow worker on a busy machine
        dispatcher.Enqueue([&] { answered = true; });
    });
    ASSERT_TRUE(dispatcher.AwaitExpected(10s));
    dispatcher.Drain();
    EXPECT_TRUE(answered);
}

TEST(Dispatcher, AnAnswerThatNeverComesStopsBeingAwaitedAtTheLimit)
{
    using namespace std::chrono_literals;
    engine::Dispatcher dispatcher;
    auto expected = dispatcher.Expect();
    auto copy = expected; // one expectation however often it is copied
    EXPECT_FALSE(dispatcher.AwaitExpected(20ms));
    // The copy still holds the expectation, so the wait must keep failing until that one is reset
    // as well.
    expected.reset();
    EXPECT_FALSE(dispatcher.AwaitExpected(0ms));
    copy.reset();
    EXPECT_TRUE(dispatcher.AwaitExpected(0ms));
}

} // namespace
