// The outside analytics services the game reports to: an analytics client and the engine's own
// custom-event service, with the names the client predefines.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A parameter's value keeps its type: text, 64-bit integer or double.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
    bool operator==(const AnalyticsParameter&) const = default;
};

// The names the analytics client gives to common happenings.
namespace analytics_names {
inline constexpr const char* kEventLevelStart = "level_start";
inline constexpr const char* kEventLevelEnd = "level_end";
inline constexpr const char* kEventTutorialBegin = "tutorial_begin";
inline constexpr const char* kEventTutorialComplete = "tutorial_complete";
inline constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* kEventScreenView = "screen_view";
inline constexpr const char* kParameterLevelName = "level_name";
inline constexpr const char* kParameterValue = "value";
inline constexpr const char* kParameterSuccess = "success";
inline constexpr const char* kParameterItemName = "item_name";
inline constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
inline constexpr const char* kParameterScreenName = "screen_name";
} // namespace analytics_names

// The analytics client: events, the user id, user properties and the collection switch.
// Main thread only; nothing it does is waited for and a failure never reaches the caller.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // While off, nothing is collected.
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

// The engine's own analytics: custom events with a dictionary of parameters. Main thread only.
// It may throw; callers treat it as optional.
class CustomEventService {
public:
    virtual ~CustomEventService() = default;
    virtual void CustomEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace engine
