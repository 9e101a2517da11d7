// The local remote-configuration service: values from a JSON file (or an https address) fetched off
// the main thread, activated on it and kept in the preferences store.
#pragma once

#include "engine/services/RemoteConfig.h"

#include <filesystem>
#include <memory>
#include <thread>

namespace engine {

class Dispatcher;
class Fetcher;
class PreferenceStore;

// The source is one JSON object of key to value: "remote-config.json" in the config folder (as a
// file:// address) or an https address. A value may be any JSON value; a text read of an object or
// list gives its JSON text. A missing or unreadable source is a failed fetch, and the last
// activated values stay in force.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    // The preferences key under which the activated values are kept (one JSON object).
    static constexpr const char* kActivatedValuesKey = "RemoteConfigActivatedValues";

    // What a test makes the next fetches do. Answer reads the source; the others do not.
    struct Script {
        enum class Outcome { Answer, Fail, Throttle, TimeOut };
        Outcome outcome = Outcome::Answer;
        // How long the worker takes before answering.
        std::chrono::milliseconds delay{0};
        // For Throttle: when fetching is allowed again.
        std::chrono::system_clock::time_point throttledUntil{};
    };

    // The largest source read.
    static constexpr std::size_t kMaxSourceBytes = 1024 * 1024;

    // The file:// address of a local file (the path percent-encoded).
    static std::string FileUrl(const std::filesystem::path& file);

    // The fetcher and the dispatcher must outlive the service.
    LocalRemoteConfig(PreferenceStore& preferences, Dispatcher& dispatcher, Fetcher& fetcher, std::string sourceUrl);
    // Stops a fetch in flight; its completion is dropped.
    ~LocalRemoteConfig() override;
    LocalRemoteConfig(const LocalRemoteConfig&) = delete;
    LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;

    void SetScript(const Script& script);

    void SetDefaults(RemoteDefaults defaults) override;
    // A fetch asked for while one runs shares that one's outcome.
    void FetchAndActivate(std::function<void()> done) override;
    RemoteFetchInfo LastFetchInfo() const override;

    std::optional<std::string> GetString(const std::string& key, std::string& error) const override;
    std::optional<std::int64_t> GetLong(const std::string& key, std::string& error) const override;
    std::optional<bool> GetBoolean(const std::string& key, std::string& error) const override;
    std::optional<double> GetDouble(const std::string& key, std::string& error) const override;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::jthread m_worker;
};

} // namespace engine
