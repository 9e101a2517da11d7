// Downloads of local files: libcurl left unloaded for them, results, failures, the size limit, refused schemes and files that would
// block, and quitting while a worker is stuck.
#include "engine/net/CurlFetcher.h"

#include "support/TempDir.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <sys/stat.h>

namespace {

// Runs CurlFetcher against local files and against addresses that fail without a network. A fetch
// answers through one of two callbacks on a worker thread; FetchAndWait turns that answer into an
// Outcome, which also records the thread it came on. The later tests call Fetch directly, because
// they are about what happens to requests still open when the fetcher is destroyed.
struct Outcome {
    bool done = false;
    engine::Bytes bytes;
    std::string message;
    std::thread::id thread;
};

// Waits for the one callback of a fetch; a hung fetch fails the test instead of hanging it.
Outcome FetchAndWait(engine::Fetcher& fetcher, engine::FetchRequest request)
{
    // Shared by both callbacks, and kept alive by them if the wait below gives up first and the
    // answer comes later. A promise can be set only once, so a second callback would throw.
    auto promise = std::make_shared<std::promise<Outcome>>();
    std::future<Outcome> future = promise->get_future();
    fetcher.Fetch(
        std::move(request),
        [promise](engine::Bytes bytes) {
            promise->set_value(
                {.done = true, .bytes = std::move(bytes), .message = {}, .thread = std::this_thread::get_id()});
        },
        [promise](std::string message) {
            promise->set_value(
                {.done = false, .bytes = {}, .message = std::move(message), .thread = std::this_thread::get_id()});
        });
    // The empty Outcome returned on a timeout has done false, so callers expecting success fail as
    // well.
    if (future.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "no callback";
        return {};
    }
    return future.get();
}

TEST(Fetch, LocalFilesArriveOffTheMainThreadWithinTheirSizeLimit)
{
    testsupport::TempDir dir;
    // Eight bytes, with a zero and a 0xff among them, so that text handling anywhere on the way
    // would show. The limit of one byte less gives the 7 in the expected message.
    const engine::Bytes content = {'{', '"', 'a', '"', ':', 0x00, 0xff, '}'};
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before it is fetched.
    std::ofstream(dir / "remote config.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    const std::string url = "file://" + (dir / "remote%20config.json").string();
    // Opening a FIFO to read normally blocks until someone opens it to write, so the fetcher has
    // to find out what kind of file it is without waiting.
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0);

    struct Case {
        const char* name;
        std::string url;
        std::size_t maxBytes;
        bool done;
        const char* message;
    };
    const Case cases[] = {
        {"whole file", url, engine::kDefaultFetchLimit, true, ""},
        {"exactly at the limit", url, content.size(), true, ""},
        {"one byte over the limit", url, content.size() - 1, false, "larger than 7 bytes"},
        {"missing file", "file://" + (dir / "missing.json").string(), engine::kDefaultFetchLimit, false, "missing"},
        {"on localhost", "file://localhost" + (dir / "remote%20config.json").string(), engine::kDefaultFetchLimit, true,
         ""},
        {"on another host", "file://example.org" + (dir / "remote%20config.json").string(), engine::kDefaultFetchLimit,
         false, "not a local file"},
        {"a FIFO nobody writes to", "file://" + (dir / "pipe.json").string(), engine::kDefaultFetchLimit, false,
         "not a regular file"},
        {"a device without end", "file:///dev/zero", engine::kDefaultFetchLimit, false, "not a regular file"},
        {"a folder", "file://" + dir.Path().string(), engine::kDefaultFetchLimit, false, "not a regular file"},
        {"plain http", "http://127.0.0.1:9/a.png", engine::kDefaultFetchLimit, false, "refused"},
        {"ftp", "ftp://127.0.0.1/a.png", engine::kDefaultFetchLimit, false, "refused"},
        {"no scheme", (dir / "remote config.json").string(), engine::kDefaultFetchLimit, false, "refused"},
        {"scheme hidden after another", "gopher://x/file://y", engine::kDefaultFetchLimit, false, "refused"},
    };
    engine::CurlFetcher fetcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = FetchAndWait(fetcher, {.url = c.url, .maxBytes = c.maxBytes});
        EXPECT_NE(outcome.thread, std::this_thread::get_id());
        EXPECT_EQ(outcome.done, c.done) << outcome.message;
        if (c.done) {
            EXPECT_EQ(outcome.bytes, content);
        } else {
            EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
        }
    }
}

// Each test runs in a process of its own, so nothing before has loaded the library.
TEST(Fetch, LibcurlIsLoadedOnlyOnceAnHttpsTransferNeedsIt)
{
    const auto curlLoaded = [] {
        // RTLD_NOLOAD gives a handle only if the library is already in the process and never loads
        // it. Such a handle still adds a reference, which dlclose gives back.
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
        if (handle) {
            dlclose(handle);
        }
        return handle != nullptr;
    };
    ASSERT_FALSE(curlLoaded());
    testsupport::TempDir dir;
    std::ofstream(dir / "local.json") << "{}";
    engine::CurlFetcher fetcher;
    EXPECT_TRUE(FetchAndWait(fetcher, {.url = "file://" + (dir / "local.json").string()}).done);
    EXPECT_FALSE(FetchAndWait(fetcher, {.url = "http://127.0.0.1:9/a.png"}).done);
    EXPECT_FALSE(curlLoaded()) << "local files and refused schemes need no libcurl";

    // Nothing listens on port 1: the loaded library itself reports the refused connection.
    const Outcome refused = FetchAndWait(fetcher, {.url = "https://127.0.0.1:1/a.png"});
    EXPECT_FALSE(refused.done);
    // The address in the message shows that the connection was tried and not refused beforehand
    // for its scheme.
    EXPECT_NE(refused.message.find("127.0.0.1"), std::string::npos) << refused.message;
    EXPECT_TRUE(curlLoaded());
}

TEST(Fetch, EveryRequestGetsItsCallbackBeforeTheFetcherIsGone)
{
    testsupport::TempDir dir;
    std::ofstream(dir / "big.bin") << std::string(4 * 1024 * 1024, 'b');
    // Atomic because the callbacks run on worker threads, and declared outside the scope because
    // they may still run while the fetcher is being destroyed.
    std::atomic<int> calls{0};
    {
        engine::CurlFetcher fetcher;
        for (int i = 0; i < 20; ++i) {
            // Either callback counts: the test asks for one answer per request, not that every
            // file is read to its end.
            fetcher.Fetch(
                {.url = "file://" + (dir / "big.bin").string()}, [&](engine::Bytes) { ++calls; },
                [&](std::string) { ++calls; });
        }
    }
    EXPECT_EQ(calls, 20);
}

TEST(Fetch, QuittingLeavesAStuckWorkerBehindAfterItsGraceAndAnswersWhatItHeld)
{
    testsupport::TempDir dir;
    std::ofstream(dir / "small.json") << "{}";
    const std::string url = "file://" + (dir / "small.json").string();
    // The first answer holds the worker until the test lets it go, as a transfer that never ends would.
    auto release = std::make_shared<std::promise<void>>();
    // What the callbacks use is held by shared pointers or copies, as the stuck worker goes on
    // using it after the fetcher and its scope are gone.
    auto entered = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    auto behind = std::make_shared<std::string>("none");
    const auto start = std::chrono::steady_clock::now();
    {
        // The grace is 200 ms, far below the 5 s allowed further down, so a slow machine does not
        // fail the test but a destructor that waits for the worker does.
        engine::CurlFetcher fetcher(nullptr, std::chrono::milliseconds(200));
        fetcher.Fetch(
            {.url = url},
            [entered, released](engine::Bytes) {
                entered->set_value();
                released.wait();
            },
            [](std::string) {});
        fetcher.Fetch(
            {.url = url}, [behind](engine::Bytes) { *behind = "done"; },
            [behind](std::string message) { *behind = message; });
        // The fetcher may go only once the worker is inside the first callback; otherwise that
        // request might be answered some other way and nothing would be stuck.
        entered->get_future().wait();
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::seconds(5));
    // Read straight after the scope, so the second request must have had its answer by the time
    // the destructor returned.
    EXPECT_NE(behind->find("cancelled"), std::string::npos) << *behind;
    // Lets the worker that was left behind run on instead of blocking for the rest of the process.
    release->set_value();
}

} // namespace
