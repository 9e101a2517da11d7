// Remote values scripted in memory for the controller's tests.
#pragma once

#include "economy/RemoteConfigSettings.h"
#include "engine/core/Dispatcher.h"
#include "engine/services/RemoteConfig.h"

#include <map>
#include <optional>
#include <string>

namespace flowtest {

// Remote values: the defaults, with the test's values on top once a fetch has activated them.
class ScriptedRemoteConfig final : public engine::RemoteConfigService {
public:
    // Read afresh at each lookup, so once a fetch has run, a value changed here shows at the next
    // read without another fetch.
    std::map<std::string, engine::RemoteDefault> values;

    void SetDefaults(engine::RemoteDefaults defaults) override { m_defaults = std::move(defaults); }
    void FetchAndActivate(std::function<void()> done) override
    {
        // Set before the callback, so that code run by done already reads the test's values. The
        // fetch completes within the call.
        m_active = true;
        // Calling an empty std::function throws, and BoundRemoteValues passes one.
        if (done) {
            done();
        }
    }
    engine::RemoteFetchInfo LastFetchInfo() const override { return {engine::RemoteFetchStatus::Success}; }
    std::optional<std::string> GetString(const std::string& key, std::string& error) const override
    {
        return Get<std::string>(key, error);
    }
    std::optional<std::int64_t> GetLong(const std::string& key, std::string& error) const override
    {
        // Set stores 32-bit values, so a 64-bit read accepts and widens them before trying its own
        // type.
        if (const auto* found = Find(key)) {
            if (const auto* narrow = std::get_if<std::int32_t>(found)) {
                return *narrow;
            }
        }
        return Get<std::int64_t>(key, error);
    }
    std::optional<bool> GetBoolean(const std::string& key, std::string& error) const override
    {
        return Get<bool>(key, error);
    }
    std::optional<double> GetDouble(const std::string& key, std::string& error) const override
    {
        // Decimals are looked up as float and widened; an integer stored under the key is not
        // converted and gives an error.
        if (const auto single = Get<float>(key, error)) {
            return *single;
        }
        return std::nullopt;
    }

private:
    // Returns a pointer into one of the maps, or null for an unknown key. A test value hides the
    // default even when its type is wrong for the caller.
    const engine::RemoteDefault* Find(const std::string& key) const
    {
        if (m_active) {
            if (const auto it = values.find(key); it != values.end()) {
                return &it->second;
            }
        }
        const auto it = m_defaults.find(key);
        return it == m_defaults.end() ? nullptr : &it->second;
    }
    template <class T> std::optional<T> Get(const std::string& key, std::string& error) const
    {
        if (const auto* found = Find(key)) {
            if (const auto* typed = std::get_if<T>(found)) {
                return *typed;
            }
        }
        // A missing key and a value of another type end here alike, with the same message.
        error = "no value of that type";
        return std::nullopt;
    }
    engine::RemoteDefaults m_defaults;
    bool m_active = false;
};

// The test's remote values, fetched already, as the game's remote configuration while it lives.
struct BoundRemoteValues {
    ScriptedRemoteConfig remote;
    engine::Dispatcher dispatcher;

    BoundRemoteValues()
    {
        tarvo::RemoteConfigSettings::Reset();
        tarvo::RemoteConfigSettings::instance().Bind(&remote, &dispatcher);
        remote.FetchAndActivate({});
    }
    // The destructor body runs before the members are destroyed, so the settings are reset while
    // remote and dispatcher still exist.
    ~BoundRemoteValues() { tarvo::RemoteConfigSettings::Reset(); }
    // The settings were given the addresses of this object's members, which a copy would not
    // share.
    BoundRemoteValues(const BoundRemoteValues&) = delete;
    BoundRemoteValues& operator=(const BoundRemoteValues&) = delete;

    void Set(const std::string& key, std::int32_t value) { remote.values[key] = value; }
};

} // namespace flowtest
