// libcurl transfers of https:// and file:// addresses with a size limit and time-outs.
#include "engine/net/CurlFetcher.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <memory>
#include <optional>

namespace engine {

namespace {

struct Download {
    Bytes bytes;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Download*>(user);
    const std::size_t length = size * count;
    if (length > transfer.maxBytes - transfer.bytes.size()) {
        transfer.tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    transfer.bytes.insert(transfer.bytes.end(), data, data + length);
    return length;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Download*>(user)->stopping->load() ? 1 : 0;
}

bool AllowedScheme(const std::string& url)
{
    const std::size_t end = url.find("://");
    if (end == std::string::npos) {
        return false;
    }
    std::string scheme = url.substr(0, end);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "https" || scheme == "file";
}

// Nothing when the transfer succeeded; else why it failed.
std::optional<std::string> Perform(const FetchRequest& request, Download& transfer)
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        return "cannot start a transfer";
    }
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // A second fence behind AllowedScheme, and redirects may only lead to https.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https,file");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "tarvo/" TARVO_VERSION);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    const CURLcode code = curl_easy_perform(handle);
    if (code == CURLE_OK) {
        return std::nullopt;
    }
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return "larger than " + std::to_string(request.maxBytes) + " bytes";
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        return "cancelled";
    }
    return errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
}

} // namespace

CurlFetcher::CurlFetcher(Dispatcher* dispatcher) : m_dispatcher(dispatcher)
{
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_worker = std::thread([this] { Work(); });
}

CurlFetcher::~CurlFetcher()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_worker.join();
}

void CurlFetcher::Fetch(FetchRequest request, Done done, Failed failed)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(
            {std::move(request), std::move(done), std::move(failed), m_dispatcher ? m_dispatcher->Expect() : nullptr});
    }
    m_wake.notify_one();
}

void CurlFetcher::Work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty()) {
                return;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        Run(job);
    }
}

void CurlFetcher::Run(Job& job)
{
    std::optional<std::string> problem;
    Download transfer{.bytes = {}, .maxBytes = job.request.maxBytes, .tooLarge = false, .stopping = &m_stopping};
    if (m_stopping) {
        problem = "cancelled";
    } else if (!AllowedScheme(job.request.url)) {
        problem = "refused: only https:// and file:// addresses are fetched";
    } else {
        problem = Perform(job.request, transfer);
    }
    // A throwing callback must not take the worker (and every later download) down with it.
    try {
        if (problem) {
            job.failed("fetch of " + job.request.url + " failed: " + *problem);
        } else {
            job.done(std::move(transfer.bytes));
        }
    } catch (const std::exception& failure) {
        Log::Error("a download's callback failed: ", failure.what());
    }
}

} // namespace engine
