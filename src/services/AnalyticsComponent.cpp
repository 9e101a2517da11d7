// Analytics: binding the sinks, sending events to both, screens and the user id.
#include "services/AnalyticsComponent.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "player/PlayerData.h"
#include "services/AnalyticsNames.h"

#include <exception>

namespace tarvo {

namespace {

struct AnalyticsState {
    AnalyticsComponent::Sinks sinks;
    std::string currentScreen;
    std::string lastScreen;
    bool clientFailureLogged = false;
    bool customEventsFailureLogged = false;
};

AnalyticsState& State()
{
    static AnalyticsState state;
    return state;
}

// A sink that throws is reported once and otherwise ignored: analytics never stops the game.
template <class Call> void Guarded(const char* sinkName, bool& failureLogged, const Call& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        if (!failureLogged) {
            failureLogged = true;
            engine::Log::Warn("analytics: the ", sinkName, " failed (", error.what(),
                              "); its failures are not logged again");
        }
    } catch (...) {
        if (!failureLogged) {
            failureLogged = true;
            engine::Log::Warn("analytics: the ", sinkName, " failed; its failures are not logged again");
        }
    }
}

// True when the call was handed to the main thread and must not run here.
template <class Call> bool HandedToMainThread(Call&& call)
{
    engine::Dispatcher* dispatcher = State().sinks.dispatcher;
    if (!dispatcher || dispatcher->IsMainThread()) {
        return false;
    }
    dispatcher->Enqueue(std::forward<Call>(call));
    return true;
}

} // namespace

void AnalyticsComponent::Bind(const Sinks& sinks)
{
    State().sinks = sinks;
}

void AnalyticsComponent::Reset()
{
    State() = AnalyticsState{};
}

void AnalyticsComponent::Start()
{
    SetUserID();
}

std::string AnalyticsComponent::Format(std::string_view pattern, std::string_view value)
{
    std::string text(pattern);
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, value);
    }
    return text;
}

void AnalyticsComponent::LogEvent(const std::string& name, const std::vector<ParameterForAnalytics>& parameters)
{
    if (HandedToMainThread([name, parameters] { LogEvent(name, parameters); })) {
        return;
    }
    std::vector<engine::AnalyticsParameter> typed;
    typed.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        typed.push_back(parameter.BackendParameter());
    }
    AnalyticsState& state = State();
    if (state.sinks.client) {
        Guarded("analytics client", state.clientFailureLogged, [&] { state.sinks.client->LogEvent(name, typed); });
    }
    if (state.sinks.customEvents) {
        Guarded("engine's custom-event service", state.customEventsFailureLogged,
                [&] { state.sinks.customEvents->CustomEvent(name, typed); });
    }
}

std::string AnalyticsComponent::levelNameAsString()
{
    return std::string(EnumeratorName(PlayerData::difficulty())) + "_" + std::to_string(PlayerData::CurrentLevel());
}

void AnalyticsComponent::TrackScreen(const std::string& screenName)
{
    if (HandedToMainThread([screenName] { TrackScreen(screenName); })) {
        return;
    }
    AnalyticsState& state = State();
    state.lastScreen = std::move(state.currentScreen);
    state.currentScreen = screenName;
    if (screenName.empty() || !state.sinks.client) {
        return;
    }
    // Screen views go to the analytics client only.
    const std::vector<engine::AnalyticsParameter> parameters{
        {engine::analytics_names::kParameterScreenName, screenName}};
    Guarded("analytics client", state.clientFailureLogged,
            [&] { state.sinks.client->LogEvent(engine::analytics_names::kEventScreenView, parameters); });
}

void AnalyticsComponent::TrackScreenMainMenu(Difficulty difficulty)
{
    TrackScreen(Format(SCREEN_MAIN_MENU, EnumeratorName(difficulty)));
}

void AnalyticsComponent::TrackScreenPlayGame(Difficulty difficulty)
{
    TrackScreen(Format(SCREEN_PLAY_GAME, EnumeratorName(difficulty)));
}

const std::string& AnalyticsComponent::CurrentScreen()
{
    return State().currentScreen;
}

const std::string& AnalyticsComponent::LastScreen()
{
    return State().lastScreen;
}

void AnalyticsComponent::SetUserID()
{
    std::string userId = PlayerData::BackendAuthUserId();
    if (userId.empty()) {
        userId = PlayerData::userId();
    }
    SetUserID(userId);
}

void AnalyticsComponent::SetUserID(const std::string& userId)
{
    if (HandedToMainThread([userId] { SetUserID(userId); })) {
        return;
    }
    AnalyticsState& state = State();
    if (userId.empty() || !state.sinks.client) {
        return;
    }
    Guarded("analytics client", state.clientFailureLogged, [&] { state.sinks.client->SetUserId(userId); });
}

void AnalyticsComponent::SetUserProperty(const std::string& name, const std::string& value)
{
    if (HandedToMainThread([name, value] { SetUserProperty(name, value); })) {
        return;
    }
    AnalyticsState& state = State();
    if (state.sinks.client) {
        Guarded("analytics client", state.clientFailureLogged,
                [&] { state.sinks.client->SetUserProperty(name, value); });
    }
}

void AnalyticsComponent::SetAnalyticsCollectionEnabled(bool enabled)
{
    if (HandedToMainThread([enabled] { SetAnalyticsCollectionEnabled(enabled); })) {
        return;
    }
    AnalyticsState& state = State();
    if (state.sinks.client) {
        Guarded("analytics client", state.clientFailureLogged,
                [&] { state.sinks.client->SetCollectionEnabled(enabled); });
    }
}

} // namespace tarvo
