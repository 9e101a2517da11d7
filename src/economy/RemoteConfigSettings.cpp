// Remote configuration: typed reads with their fallback, the fetch and the start-up wait.
#include "economy/RemoteConfigSettings.h"

#include "economy/RemoteConfigJson.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "services/AnalyticsComponent.h"

#include <chrono>
#include <cstdio>

namespace tarvo {

namespace {

// "2026-12-30 06:30:00", in UTC.
std::string UtcText(std::chrono::system_clock::time_point time)
{
    // Flooring, unlike a cast, rounds down before 1970 too, so the time left after taking off the
    // day stays within 0 to 24 hours. For 06:30:00.9 the fraction goes and 23400 seconds remain,
    // which split into 6, 30 and 0.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{seconds - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

} // namespace

// m_self owns only a small cell holding this object's address, not the object. The cell dies with
// the object, so weak copies kept by pending completions expire then.
RemoteConfigSettings::RemoteConfigSettings() : m_self(std::make_shared<RemoteConfigSettings*>(this)) {}

RemoteConfigSettings::~RemoteConfigSettings() = default;

void RemoteConfigSettings::Bind(engine::RemoteConfigService* service, engine::Dispatcher* dispatcher)
{
    // Both pointers are borrowed, never deleted here. A null service is accepted and leaves reads
    // on the built-in defaults.
    m_service = service;
    m_dispatcher = dispatcher;
    // So that the values read as their defaults before the first fetch too.
    if (m_service) {
        m_service->SetDefaults(remoteConfigDefaults());
    }
}

float RemoteConfigSettings::RemoteConfigFetchTimeoutInSeconds(bool appUpdatedOrNewlyInstalled)
{
    return appUpdatedOrNewlyInstalled ? REMOTE_CONFIG_TIMEOUT_IN_SECONDS_FIRST_CALL
                                      : REMOTE_CONFIG_TIMEOUT_IN_SECONDS_ALL_CALLS_BUT_FIRST;
}

void RemoteConfigSettings::FetchDataWithTimeOut()
{
    // Cleared before the fetch begins: a completion that ran inside the call below would otherwise
    // have its result overwritten.
    m_remoteConfigIsDone = false;
    if (!m_service) {
        engine::Log::Warn("remote config: no service is bound; the built-in defaults apply");
        m_remoteConfigIsDone = true;
        return;
    }
    m_service->SetDefaults(getRemoteConfigDefaultsDict());
    // The completion may come from any thread: the report and the flag happen on the main thread.
    m_service->FetchAndActivate([weak = std::weak_ptr<RemoteConfigSettings*>(m_self), dispatcher = m_dispatcher] {
        auto finish = [weak] {
            // The lock is taken when finish runs, not when it is queued, so an object destroyed in
            // between is noticed. The report goes out before the flag is set, so whoever sees the
            // flag finds the status already reported.
            if (const auto self = weak.lock()) {
                (*self)->ReportFetchStatus();
                (*self)->m_remoteConfigIsDone = true;
            }
        };
        // The flag is a plain bool without synchronisation, hence the hop from other threads. On
        // the main thread finish runs immediately, with no wait for the queue.
        if (dispatcher && !dispatcher->IsMainThread()) {
            dispatcher->Enqueue(finish);
        } else {
            finish();
        }
    });
}

void RemoteConfigSettings::ReportFetchStatus()
{
    // Called only from a fetch completion, so a service was bound when that fetch began.
    const engine::RemoteFetchInfo info = m_service->LastFetchInfo();
    switch (info.status) {
    case engine::RemoteFetchStatus::Success:
        AnalyticsComponent::RemoteConfigFetchTaskStatus("Success", "");
        break;
    case engine::RemoteFetchStatus::Pending:
        AnalyticsComponent::RemoteConfigFetchTaskStatus("Pending", "");
        break;
    // Only a throttled failure carries a detail, the UTC time at which throttling ends. A failure
    // with a reason other than these two sends nothing.
    case engine::RemoteFetchStatus::Failure:
        if (info.failureReason == engine::RemoteFailureReason::Throttled) {
            AnalyticsComponent::RemoteConfigFetchTaskStatus("Failure_Throttled", UtcText(info.throttledEndTime));
        } else if (info.failureReason == engine::RemoteFailureReason::Error) {
            AnalyticsComponent::RemoteConfigFetchTaskStatus("Failure_Error", "");
        }
        break;
    case engine::RemoteFetchStatus::None:
        break;
    }
}

engine::Routine RemoteConfigSettings::WaitForFetch(bool appUpdatedOrNewlyInstalled, const engine::Time& time)
{
    // With the clock at 2.5 s, a first start gets a deadline of 12.5 s and an ordinary one 2.5 s,
    // which has already been reached.
    const double deadline = time.RealtimeSinceStartup() + RemoteConfigFetchTimeoutInSeconds(appUpdatedOrNewlyInstalled);
    instance().FetchDataWithTimeOut();
    // The clock is held by reference across suspensions, so the caller must keep it alive until
    // the routine ends. The >= matters for the zero time-out: it is over even if the clock has not
    // advanced.
    auto waitIsOver = [&time, deadline] {
        return instance().RemoteConfigIsDone() || time.RealtimeSinceStartup() >= deadline;
    };
    // Checked once before suspending, so an ordinary start does not lose a frame. Running out of
    // time does not cancel the fetch; its completion still reports and sets the flag.
    if (!waitIsOver()) {
        co_await engine::WaitUntil{waitIsOver};
    }
    if (!appUpdatedOrNewlyInstalled) {
        co_return;
    }
    // Done means that an outcome arrived, whatever its status; ReportFetchStatus sends the status
    // itself.
    if (instance().RemoteConfigIsDone()) {
        AnalyticsComponent::RemoteConfigSucceededFirstTimeFetched();
    } else {
        AnalyticsComponent::RemoteConfigTimedOutFirstTimeFetched();
    }
}

void RemoteConfigSettings::ReportBadRead(const char* read, const std::string& key, const std::string& error)
{
    // The read's name is part of the entry, so one key read through two methods can be reported
    // once for each. The error text is not part of it, so a later, different error for the same
    // pair stays silent.
    const std::string what = std::string(read) + "(" + key + ") ";
    if (!m_reportedBadReads.insert(what).second) {
        return;
    }
    // The message names the key and the problem, never the value.
    engine::Log::Warn("remote config: ", what, error, "; the built-in default is used");
    AnalyticsComponent::ErrorDetected(what + error);
}

// Strings and booleans must match the stored type exactly, while numbers widen: an int32 default
// of 29 is read as int64, and a float such as 1.3f as double.
template <class T> T RemoteConfigSettings::DefaultFor(const std::string& key, const char* read)
{
    const auto& defaults = remoteConfigDefaults();
    if (const auto found = defaults.find(key); found != defaults.end()) {
        const engine::RemoteDefault& value = found->second;
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
            if (const T* typed = std::get_if<T>(&value)) {
                return *typed;
            }
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            if (const auto* narrow = std::get_if<std::int32_t>(&value)) {
                return *narrow;
            }
            if (const auto* wide = std::get_if<std::int64_t>(&value)) {
                return *wide;
            }
        } else {
            if (const auto* single = std::get_if<float>(&value)) {
                return *single;
            }
        }
    }
    // Reached for an unknown key or a stored type that does not fit. After a failed service read
    // the same read name and key are already recorded, so this adds no second report.
    ReportBadRead(read, key, "has no built-in default of that type");
    return T{};
}

// The test is for the presence of a value, so a remote false or 0 is returned as it is. #Name
// passes the method's own name on, which ties its report to that of DefaultFor.
#define TARVO_REMOTE_CONFIG_READ(Type, Name, Method)                                                                   \
    Type RemoteConfigSettings::Name(const std::string& key)                                                            \
    {                                                                                                                  \
        if (!m_service) {                                                                                              \
            return DefaultFor<Type>(key, #Name);                                                                       \
        }                                                                                                              \
        std::string error;                                                                                             \
        if (auto value = m_service->Method(key, error)) {                                                              \
            return *value;                                                                                             \
        }                                                                                                              \
        ReportBadRead(#Name, key, error);                                                                              \
        return DefaultFor<Type>(key, #Name);                                                                           \
    }
TARVO_REMOTE_CONFIG_READ(std::string, getValueString, GetString)
TARVO_REMOTE_CONFIG_READ(std::int64_t, getValueLong, GetLong)
TARVO_REMOTE_CONFIG_READ(bool, getValueBoolean, GetBoolean)
TARVO_REMOTE_CONFIG_READ(double, getValueDouble, GetDouble)
#undef TARVO_REMOTE_CONFIG_READ

std::string RemoteConfigSettings::FormattedValue(const std::string& key, const std::vector<std::string>& values)
{
    if (auto filled = engine::FormatIndexed(getValueString(key), values)) {
        return *std::move(filled);
    }
    engine::Log::Warn("remote config: the text of ", key, " does not fit its values; the built-in one is used");
    // Goes straight to the kept table, since getValueString would return the same remote text
    // again. If the built-in text does not fit either, it is returned with its fields unfilled.
    const std::string builtIn = DefaultFor<std::string>(key, "FormattedValue");
    return engine::FormatIndexed(builtIn, values).value_or(builtIn);
}

template <class T> T RemoteConfigSettings::Read(const char* key)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return getValueString(key);
    } else if constexpr (std::is_same_v<T, bool>) {
        return getValueBoolean(key);
    } else if constexpr (std::is_same_v<T, int>) {
        // Integers travel as 64 bits and are narrowed only here. The int32 limits used as defaults
        // survive this, and a remote number must fit int as well.
        return static_cast<int>(getValueLong(key));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return getValueLong(key);
    } else {
        // Stops a property of another type at compile time instead of reading it as a double.
        static_assert(std::is_same_v<T, float>);
        return static_cast<float>(getValueDouble(key));
    }
}

// The header's inline properties call Read, whose body is visible only here. A new property type
// in the key table needs its own branch above and its own line here, or callers elsewhere fail to
// link.
template std::string RemoteConfigSettings::Read<std::string>(const char*);
template bool RemoteConfigSettings::Read<bool>(const char*);
template int RemoteConfigSettings::Read<int>(const char*);
template std::int64_t RemoteConfigSettings::Read<std::int64_t>(const char*);
template float RemoteConfigSettings::Read<float>(const char*);

std::vector<int> RemoteConfigSettings::GetSupportedGameTypeIds()
{
    // A failed remote read already yields the built-in list. A remote text that arrives but does
    // not parse gives an empty list instead, so callers must handle that.
    const auto parsed = ParseIntArray(SupportedGameTypeIdsJson());
    return parsed ? parsed->a : std::vector<int>{};
}

// The reference holds until SetRemoteConfigDefaults runs again, which frees the old table.
const engine::RemoteDefaults& RemoteConfigSettings::remoteConfigDefaults()
{
    if (!m_remoteConfigDefaults) {
        SetRemoteConfigDefaults();
    }
    return *m_remoteConfigDefaults;
}

void RemoteConfigSettings::SetRemoteConfigDefaults()
{
    m_remoteConfigDefaults = std::make_unique<engine::RemoteDefaults>(getRemoteConfigDefaultsDict());
}

} // namespace tarvo
