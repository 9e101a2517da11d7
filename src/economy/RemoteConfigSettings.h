// The single record of remotely configured values: one typed property per key, the fetch and its
// completion flag, and how long start-up waits for it.
#pragma once

#include "base/Singleton.h"
#include "economy/RemoteConfigKeys.h"
#include "engine/core/Routine.h"
#include "engine/services/RemoteConfig.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Dispatcher;
class Time;
} // namespace engine

namespace tarvo {

// A property reads the value of the last activated fetch, the built-in default before any, and
// the built-in default again when the service cannot give the value (a missing key or a value of
// another type: logged and reported once per key). Reads never throw. Main thread only.
class RemoteConfigSettings final : public Singleton<RemoteConfigSettings> {
public:
    static constexpr float REMOTE_CONFIG_TIMEOUT_IN_SECONDS_FIRST_CALL = 10.0f;
    static constexpr float REMOTE_CONFIG_TIMEOUT_IN_SECONDS_ALL_CALLS_BUT_FIRST = 0.0f;

    RemoteConfigSettings();
    ~RemoteConfigSettings();

    static RemoteConfigSettings& instance() { return Instance(); }

    // The service behind the values and the dispatcher that brings its answers to the main
    // thread; until bound, every property reads its default and a fetch ends at once.
    void Bind(engine::RemoteConfigService* service, engine::Dispatcher* dispatcher);

    // False while a fetch started here runs; true once its outcome is known.
    bool RemoteConfigIsDone() const { return m_remoteConfigIsDone; }
    // Hands the defaults to the service and fetches and activates; returns at once.
    void FetchDataWithTimeOut();
    static float RemoteConfigFetchTimeoutInSeconds(bool appUpdatedOrNewlyInstalled);
    // The start-up wait: starts a fetch and waits (resumed once per frame) until it is done or
    // the time-out for the flag has passed; after an update or a new install it then reports
    // whether the first fetch made it. An ordinary start does not wait at all.
    static engine::Routine WaitForFetch(bool appUpdatedOrNewlyInstalled, const engine::Time& time);

    std::string getValueString(const std::string& key);
    // The text of a key with its numbered fields filled; a remote text whose fields do not fit
    // the values gives way (logged) to the built-in one.
    std::string FormattedValue(const std::string& key, const std::vector<std::string>& values);
    std::int64_t getValueLong(const std::string& key);
    bool getValueBoolean(const std::string& key);
    double getValueDouble(const std::string& key);

#define TARVO_REMOTE_CONFIG_PROPERTY(type, name, key, defaultValue)                                                    \
    type name()                                                                                                        \
    {                                                                                                                  \
        return Read<type>(key);                                                                                        \
    }
    TARVO_REMOTE_CONFIG_KEYS(TARVO_REMOTE_CONFIG_PROPERTY)
#undef TARVO_REMOTE_CONFIG_PROPERTY

    // "GameTypeIdsJson" as a list; empty when it does not parse or has no list.
    std::vector<int> GetSupportedGameTypeIds();

    // A fresh defaults table; the kept one (built on first need); storing a fresh one as kept.
    static engine::RemoteDefaults getRemoteConfigDefaultsDict();
    const engine::RemoteDefaults& remoteConfigDefaults();
    void SetRemoteConfigDefaults();

private:
    template <class T> T Read(const char* key);
    // The kept default of a key as the read's type, or the type's zero (logged) when it has none.
    template <class T> T DefaultFor(const std::string& key, const char* read);
    void ReportBadRead(const char* read, const std::string& key, const std::string& error);
    void ReportFetchStatus();

    engine::RemoteConfigService* m_service = nullptr;
    engine::Dispatcher* m_dispatcher = nullptr;
    bool m_remoteConfigIsDone = false;
    std::unique_ptr<engine::RemoteDefaults> m_remoteConfigDefaults;
    std::set<std::string> m_reportedBadReads;
    // Answers for an object that has been reset are dropped.
    std::shared_ptr<RemoteConfigSettings*> m_self;
};

} // namespace tarvo
