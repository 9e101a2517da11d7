// Transfers of https:// addresses through libcurl and reads of local files, with a size limit and
// time-outs, on a worker that quitting never waits for without end.
#include "engine/net/CurlFetcher.h"

#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/platform/FileSafety.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

namespace {

// Runs queued transfers one after another on a single worker thread and answers them through their
// callbacks. Fetch appends a Job under the mutex and wakes the worker; Work moves it to `running`,
// fills a Download through libcurl or a direct file read, then takes the job back and answers it
// with the mutex released. Whoever empties `running` under the mutex owns the answer, so the
// destructor and a late worker cannot both give it. Both sides share ownership of State, so a
// worker left behind still has valid memory.
struct Download {
    Bytes bytes;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    // Borrowed from State::cancel; the worker's own shared pointer to State keeps it alive during
    // the transfer.
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Download*>(user);
    const std::size_t length = size * count;
    // Compares with the room left instead of adding sizes, so nothing can overflow; `bytes` never
    // exceeds maxBytes, so the subtraction cannot wrap. With a limit of 10 and 8 bytes held, a
    // piece of 2 fits exactly and a piece of 3 is refused.
    if (length > transfer.maxBytes - transfer.bytes.size()) {
        transfer.tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    transfer.bytes.insert(transfer.bytes.end(), data, data + length);
    return length;
}

// A non-zero result makes curl abort the transfer. Curl calls this even while no data arrives, so
// a stalled transfer can be cancelled too.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Download*>(user)->stopping->load() ? 1 : 0;
}

std::string Scheme(const std::string& url)
{
    const std::size_t end = url.find("://");
    if (end == std::string::npos) {
        return "";
    }
    std::string scheme = url.substr(0, end);
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

bool AllowedScheme(const std::string& url)
{
    const std::string scheme = Scheme(url);
    return scheme == "https" || scheme == "file";
}

bool IsFileScheme(const std::string& url)
{
    return Scheme(url) == "file";
}

// The path of a file:// address (local host only), percent-decoded; nothing when it is not one.
std::optional<std::string> LocalPath(const std::string& url)
{
    // Relies on "://" being present, which Work ensures by testing for the file scheme first.
    const std::size_t start = url.find("://") + 3;
    const std::size_t slash = url.find('/', start);
    if (slash == std::string::npos) {
        return std::nullopt;
    }
    const std::string host = url.substr(start, slash - start);
    if (!host.empty() && host != "localhost") {
        return std::nullopt;
    }
    std::string path;
    for (std::size_t i = slash; i < url.size(); ++i) {
        if (url[i] != '%') {
            path += url[i];
            continue;
        }
        // Exactly two hex digits must follow the percent sign: "%41" becomes 'A', while "%4g" or a
        // "%4" at the end is refused. A zero byte is refused because it would cut the path short
        // in C calls. The loop's own step skips the sign, and the extra 2 skips the digits.
        unsigned value = 0;
        const auto [end, error] =
            std::from_chars(url.data() + i + 1, url.data() + std::min(i + 3, url.size()), value, 16);
        if (error != std::errc() || end != url.data() + i + 3 || value == 0) {
            return std::nullopt;
        }
        path += static_cast<char>(value);
        i += 2;
    }
    return path;
}

// A local file is read here rather than by curl, which would wait without end on a FIFO.
std::optional<std::string> ReadLocalFile(const FetchRequest& request, Download& transfer)
{
    const std::optional<std::string> path = LocalPath(request.url);
    if (!path) {
        return "not a local file address";
    }
    std::string problem;
    // The size limit is enforced inside the read, so `tooLarge` stays false for local files.
    std::optional<Bytes> bytes = ReadRegularFile(*path, request.maxBytes, problem);
    if (!bytes) {
        return problem;
    }
    transfer.bytes = std::move(*bytes);
    return std::nullopt;
}

// Nothing when the transfer succeeded; else why it failed.
std::optional<std::string> Perform(const FetchRequest& request, Download& transfer)
{
    std::string problem;
    const CurlLibrary* library = LoadCurlLibrary(problem);
    if (!library) {
        return problem;
    }
    const CurlLibrary& api = *library;
    // Cleanup goes through the function pointer found at run time, and the handle is released on
    // every return below.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(api.easyInit(), api.easyCleanup);
    if (!curl) {
        return "cannot start a transfer";
    }
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    api.easySetopt(handle, CURLOPT_URL, request.url.c_str());
    // A second fence behind AllowedScheme, and redirects may only lead to https.
    api.easySetopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    api.easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    api.easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    api.easySetopt(handle, CURLOPT_MAXREDIRS, 5L);
    // Makes an HTTP status of 400 or above a failure; otherwise the server's error page would be
    // delivered as the file.
    api.easySetopt(handle, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for its time-outs, which would disturb a program with several
    // threads.
    api.easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    // easySetopt is variadic and converts nothing, so numbers must be passed as exactly the type
    // the option reads: long here, curl_off_t for the size limit.
    api.easySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    api.easySetopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Refuses a length the server announces up front; Receive catches a body whose length was not
    // announced.
    api.easySetopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    api.easySetopt(handle, CURLOPT_USERAGENT, "tarvo/" TARVO_VERSION);
    api.easySetopt(handle, CURLOPT_ERRORBUFFER, errorText);
    api.easySetopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    api.easySetopt(handle, CURLOPT_WRITEDATA, &transfer);
    // Curl leaves Progress uncalled unless this is switched to 0, and cancelling depends on it.
    api.easySetopt(handle, CURLOPT_NOPROGRESS, 0L);
    api.easySetopt(handle, CURLOPT_XFERINFOFUNCTION, &Progress);
    api.easySetopt(handle, CURLOPT_XFERINFODATA, &transfer);
    const CURLcode code = api.easyPerform(handle);
    if (code == CURLE_OK) {
        return std::nullopt;
    }
    // Checked before the general message, because a stop by Receive would otherwise be reported as
    // a mere write error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return "larger than " + std::to_string(request.maxBytes) + " bytes";
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        return "cancelled";
    }
    // The buffer starts zeroed, so an empty first byte means curl gave no detail and the generic
    // text for the code is used.
    return errorText[0] != '\0' ? std::string(errorText) : std::string(api.easyStrerror(code));
}

struct Job {
    FetchRequest request;
    Fetcher::Done done;
    Fetcher::Failed failed;
    // Held for its lifetime alone: it goes away with the job, after the callback has returned.
    // Null without a dispatcher.
    Dispatcher::Expectation expected;
};

// Calls the job's one callback. A throwing callback must not take the worker (and every later
// download) down with it.
void Answer(Job& job, const std::optional<std::string>& problem, Bytes bytes)
{
    try {
        if (problem) {
            job.failed("fetch of " + job.request.url + " failed: " + *problem);
        } else {
            job.done(std::move(bytes));
        }
    } catch (const std::exception& failure) {
        Log::Error("a download's callback failed: ", failure.what());
    }
}

} // namespace

// The mutex guards everything here except `cancel`, which is atomic because Progress reads it in
// mid-transfer without the lock.
struct CurlFetcher::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::deque<Job> jobs;
    // The job under way until it is answered, by the worker or, past the grace, by the fetcher.
    std::optional<Job> running;
    // Lets the worker end once the queue is empty; jobs still queued are answered first.
    bool stopping = false;
    bool workerDone = false;
    std::atomic<bool> cancel{false};

    void Work();
};

// Takes jobs in order until stopping is set and none are left. During shutdown `cancel` makes the
// remaining ones fail without a transfer.
void CurlFetcher::State::Work()
{
    for (;;) {
        FetchRequest request;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // The wait ends with an empty queue only when stopping.
            if (jobs.empty()) {
                workerDone = true;
                finished.notify_all();
                return;
            }
            running = std::move(jobs.front());
            jobs.pop_front();
            // A copy, because past the grace the destructor may move `running` away while this
            // transfer still uses the address.
            request = running->request;
        }
        std::optional<std::string> problem;
        Download transfer{.bytes = {}, .maxBytes = request.maxBytes, .tooLarge = false, .stopping = &cancel};
        if (cancel) {
            problem = "cancelled";
        } else if (!AllowedScheme(request.url)) {
            problem = "refused: only https:// and file:// addresses are fetched";
        } else if (IsFileScheme(request.url)) {
            problem = ReadLocalFile(request, transfer);
        } else {
            problem = Perform(request, transfer);
        }
        std::optional<Job> job;
        {
            std::lock_guard lock(mutex);
            // Finds nothing if the destructor has already claimed the job; the late result is then
            // dropped.
            job.swap(running);
        }
        if (job) {
            // Called without the mutex, so a callback may itself call Fetch without a deadlock.
            Answer(*job, problem, std::move(transfer.bytes));
        }
    }
}

CurlFetcher::CurlFetcher(Dispatcher* dispatcher, std::chrono::milliseconds shutdownGrace)
    : m_dispatcher(dispatcher), m_shutdownGrace(shutdownGrace), m_state(std::make_shared<State>())
{
    // Captures the shared state and not `this`, since the thread may outlive the fetcher.
    m_worker = std::thread([state = m_state] { state->Work(); });
}

CurlFetcher::~CurlFetcher()
{
    State& state = *m_state;
    std::unique_lock lock(state.mutex);
    // Both flags are set under the mutex, so the worker cannot check them, miss the change and
    // then sleep through the wake-up.
    state.stopping = true;
    state.cancel = true;
    state.wake.notify_all();
    if (state.finished.wait_for(lock, m_shutdownGrace, [&state] { return state.workerDone; })) {
        lock.unlock();
        m_worker.join();
        return;
    }
    // Claims all unanswered jobs while the lock is still held. The worker then finds nothing to
    // answer and ends at its next pass.
    std::vector<Job> left;
    if (state.running) {
        left.push_back(std::move(*state.running));
        state.running.reset();
    }
    for (Job& job : state.jobs) {
        left.push_back(std::move(job));
    }
    state.jobs.clear();
    lock.unlock();
    Log::Warn("a download did not stop within ", m_shutdownGrace.count(), " ms of quitting; it is left behind");
    for (Job& job : left) {
        Answer(job, "cancelled", {});
    }
    // Destroying a std::thread that is neither joined nor detached would terminate the program.
    m_worker.detach();
}

void CurlFetcher::Fetch(FetchRequest request, Done done, Failed failed)
{
    {
        std::lock_guard lock(m_state->mutex);
        // The expectation is taken before the worker can see the job, so the answer cannot come
        // ahead of it.
        m_state->jobs.push_back(
            {std::move(request), std::move(done), std::move(failed), m_dispatcher ? m_dispatcher->Expect() : nullptr});
    }
    m_state->wake.notify_one();
}

} // namespace engine
