// Downloads through a cache folder.
#include "play/CachedDownload.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/net/FileCache.h"
#include "engine/platform/Platform.h"
#include "play/DateIds.h"
#include "services/AnalyticsComponent.h"

#include <mutex>

namespace tarvo {

namespace {

// Serves a request from a fresh cache file at once, or starts a fetch and lets a routine finish it
// later. The fetcher's callbacks write into a shared Transfer under its mutex; doLoad polls that,
// stores the bytes in the cache and calls Finish on the caller's CachedDownload. A cache hit is
// therefore done on return, while a download becomes done only after the routine has run.
constexpr std::size_t kMaxReportedErrorLength = 90;

// The fetcher's answer, written on its worker thread and read by the routine.
struct Transfer {
    std::mutex mutex;
    bool answered = false;
    engine::Bytes bytes;
    std::string error;
};

void ReportFileFailure(const std::string& message)
{
    // The cut counts the prefix, whose 11 characters leave 79 for the message.
    AnalyticsComponent::RemoteTarvoSetError(("exception: " + message).substr(0, kMaxReportedErrorLength));
}

// Keeps the joined path under the data folder: joining an absolute path would replace that folder,
// and a ".." part could climb out of it. "a/b" passes; an empty name and "a/../b" do not.
bool IsFolderName(const std::filesystem::path& folder)
{
    if (folder.empty() || folder.is_absolute() || folder.has_root_name()) {
        return false;
    }
    for (const auto& part : folder) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// The cache's file work, with a failure of the file system as a failed result, never thrown.
bool PutGuarded(engine::FileCache& cache, const std::string& key, const engine::Bytes& bytes)
{
    try {
        return cache.Put(key, bytes);
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<engine::Bytes> GetGuarded(const engine::FileCache& cache, const std::string& key)
{
    try {
        return cache.Get(key);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Parameters are taken by value so the coroutine's frame holds its own copies after getCachedWWW
// has returned.
engine::Routine doLoad(std::shared_ptr<Transfer> transfer, std::shared_ptr<CachedDownload> download,
                       engine::FileCache cache, std::string key)
{
    // The frame owns the transfer; the wait only looks at it (a plain pointer keeps the awaited
    // predicate trivially copyable).
    Transfer* const watched = transfer.get();
    co_await engine::WaitUntil{[watched] {
        std::lock_guard lock(watched->mutex);
        return watched->answered;
    }};
    std::lock_guard lock(transfer->mutex);
    // A failed fetch skips the write, so an error never overwrites a cached file. A failed write
    // is only reported; the caller still gets the bytes. The write must precede the moves below,
    // which empty the transfer.
    if (transfer->error.empty() && !PutGuarded(cache, key, transfer->bytes)) {
        ReportFileFailure("cannot write the cache file in " + cache.Folder().string());
    }
    download->Finish(std::move(transfer->bytes), std::move(transfer->error), false);
}

} // namespace

void CachedDownload::Finish(engine::Bytes bytes, std::string error, bool fromCache)
{
    m_bytes = std::move(bytes);
    m_error = std::move(error);
    m_fromCache = fromCache;
    m_done = true;
}

std::shared_ptr<CachedDownload> getCachedWWW(engine::Component& controller, const std::string& url,
                                             const std::string& fileDirectory, const std::string& fileNameForEncoding,
                                             double hoursUntilCacheRefresh, int absoluteDateIDToRefreshCache)
{
    engine::Scene& scene = controller.GetScene();
    const engine::Engine* services = scene.GetEngine();
    if (!services || !services->platform || !services->fetcher) {
        ReportFileFailure("no data folder or downloader");
        return nullptr;
    }
    if (!IsFolderName(fileDirectory)) {
        ReportFileFailure("bad cache folder " + fileDirectory);
        return nullptr;
    }
    engine::FileCache cache(services->platform->DataFolder() / fileDirectory);
    const std::string key = fileNameForEncoding.empty() ? url : fileNameForEncoding;
    auto download = std::make_shared<CachedDownload>();

    if (const auto writtenAt = cache.WrittenAt(key)) {
        const int writtenDateId = GetDateAsDateID(DateTime::FromTimePoint(*writtenAt));
        const double ageHours =
            std::chrono::duration<double, std::ratio<3600>>(scene.GetTime().UtcNow() - *writtenAt).count();
        // Both tests must hold. With a refresh id of 500, a file written on day 500 is stale and
        // one from day 501 may be used; with a limit of 1.5 hours, an age of exactly 90 minutes
        // still counts as fresh.
        if (absoluteDateIDToRefreshCache < writtenDateId && ageHours <= hoursUntilCacheRefresh) {
            if (auto bytes = GetGuarded(cache, key)) {
                download->Finish(std::move(*bytes), {}, true);
            } else {
                // Deleting the file lets the next request download again; this one returns already
                // finished, with an error and marked as from the cache.
                cache.Remove(key);
                download->Finish({}, "the cache file could not be read", true);
            }
            return download;
        }
    }

    auto transfer = std::make_shared<Transfer>();
    // Each callback holds a share of the transfer, so it stays alive whichever side ends first.
    // The bytes, the error and the flag are set under one lock, so the routine never sees a
    // half-written answer.
    auto answer = [transfer](engine::Bytes bytes, std::string error) {
        std::lock_guard lock(transfer->mutex);
        transfer->bytes = std::move(bytes);
        transfer->error = std::move(error);
        transfer->answered = true;
    };
    services->fetcher->Fetch(
        {.url = url}, [answer](engine::Bytes bytes) { answer(std::move(bytes), {}); },
        [answer](std::string message) { answer({}, message.empty() ? "the download failed" : std::move(message)); });
    // An answer that arrives before this line is not lost, because the flag stays set until the
    // routine looks.
    controller.StartRoutine(doLoad(transfer, download, cache, key));
    return download;
}

} // namespace tarvo
