// The outside remote-configuration service: defaults, fetch and activate, the last fetch's
// status, and typed reads of the active values.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A built-in default as the game stores it.
using RemoteDefault = std::variant<std::string, bool, std::int32_t, std::int64_t, float>;
using RemoteDefaults = std::map<std::string, RemoteDefault>;

enum class RemoteFetchStatus { None, Success, Failure, Pending };
enum class RemoteFailureReason { None, Invalid, Throttled, Error };

struct RemoteFetchInfo {
    RemoteFetchStatus status = RemoteFetchStatus::None;
    RemoteFailureReason failureReason = RemoteFailureReason::None;
    // When a throttled fetch may be tried again.
    std::chrono::system_clock::time_point throttledEndTime{};
};

// Main thread only, except where said. A read gives the activated value of a key, else its
// default, converted to the asked type; a key that has neither, or whose value does not convert,
// gives nothing and says why in `error`.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(RemoteDefaults defaults) = 0;
    // Fetches and activates; `done` runs later on the main thread, once the outcome is known.
    virtual void FetchAndActivate(std::function<void()> done) = 0;
    virtual RemoteFetchInfo LastFetchInfo() const = 0;

    virtual std::optional<std::string> GetString(const std::string& key, std::string& error) const = 0;
    virtual std::optional<std::int64_t> GetLong(const std::string& key, std::string& error) const = 0;
    virtual std::optional<bool> GetBoolean(const std::string& key, std::string& error) const = 0;
    virtual std::optional<double> GetDouble(const std::string& key, std::string& error) const = 0;
};

} // namespace engine
