// Downloads kept in a cache folder of the data folder and used again while they are fresh.
#pragma once

#include "engine/core/Component.h"
#include "engine/net/Fetcher.h"

#include <memory>
#include <string>

namespace tarvo {

// One download through the cache. Main thread only; poll IsDone once per frame.
class CachedDownload final {
public:
    bool IsDone() const { return m_done; }
    // Done with the bytes (from the cache file or from the address).
    bool Succeeded() const { return m_done && m_error.empty(); }
    bool FromCache() const { return m_fromCache; }
    const engine::Bytes& Bytes() const { return m_bytes; }
    const std::string& Error() const { return m_error; }

    // Used by getCachedWWW only.
    void Finish(engine::Bytes bytes, std::string error, bool fromCache);

private:
    bool m_done = false;
    bool m_fromCache = false;
    engine::Bytes m_bytes;
    std::string m_error;
};

// The bytes of `url`, from the cache file when it is fresh, else downloaded and then cached. The
// cache file lies in `fileDirectory` under the data folder and is named after
// `fileNameForEncoding` (after `url` when that is empty) in a form that is never a path. It is
// fresh when its last write (UTC) is on a day after `absoluteDateIDToRefreshCache` and at most
// `hoursUntilCacheRefresh` ago. The controller's scene supplies the data folder, the fetcher and
// the clock, and runs the routine that finishes the download; a cache file that cannot be read
// is deleted and the download fails. When the file work cannot start, it is reported and the
// result is null.
std::shared_ptr<CachedDownload> getCachedWWW(engine::Component& controller, const std::string& url,
                                             const std::string& fileDirectory, const std::string& fileNameForEncoding,
                                             double hoursUntilCacheRefresh, int absoluteDateIDToRefreshCache);

} // namespace tarvo
