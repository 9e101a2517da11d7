// A bare scene with its own clock, screen and input, holding one game controller wired as the game
// wires it, with the analytics it reports recorded in memory.
#pragma once

#include "app/GameBootstrap.h"
#include "economy/GameInventory.h"
#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/services/Analytics.h"
#include "engine/store/PreferenceStore.h"
#include "flow/GameManager.h"
#include "flow/ReviveHandler.h"
#include "play/DrawingRoutines.h"
#include "play/Timing.h"
#include "player/PlayerData.h"
#include "services/AdNetworkManager.h"
#include "services/AnalyticsComponent.h"
#include "tourney/ArenaCrossPlatformTarvoBridge.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace testsupport {

// Every analytics event in the order it was sent.
class RecordedAnalytics final : public engine::AnalyticsClient {
public:
    struct Event {
        std::string name;
        std::vector<engine::AnalyticsParameter> parameters;

        // An absent parameter gives a static empty value instead of failing, so the returned
        // reference is valid in both cases. A found value belongs to this event and lives only as
        // long as it does.
        const engine::AnalyticsValue& Value(const std::string& parameter) const
        {
            static const engine::AnalyticsValue missing;
            const auto found = std::ranges::find(parameters, parameter, &engine::AnalyticsParameter::name);
            return found == parameters.end() ? missing : found->value;
        }
        // Gives an empty string for a parameter that is absent or holds another type, which a test
        // can't tell from a text sent empty.
        std::string Text(const std::string& parameter) const
        {
            const auto* text = std::get_if<std::string>(&Value(parameter));
            return text ? *text : std::string();
        }
        // Gives -1 when the parameter is absent or is not a 64-bit integer, so a check for 0 or 1
        // also fails if it was never sent.
        std::int64_t Integer(const std::string& parameter) const
        {
            const auto* number = std::get_if<std::int64_t>(&Value(parameter));
            return number ? *number : -1;
        }
    };

    void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) override
    {
        events.push_back({name, parameters});
    }
    // User and consent calls are accepted and dropped; only events are recorded.
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetCollectionEnabled(bool) override {}

    // Returns copies in sending order, so a result does not grow when more events arrive; ask
    // again to see later ones.
    std::vector<Event> Named(const std::string& name) const
    {
        std::vector<Event> named;
        std::ranges::copy_if(events, std::back_inserter(named), [&](const Event& e) { return e.name == name; });
        return named;
    }

    std::vector<Event> events;
};

// The order of the members matters: time is built on the clock and the scene on time. Destruction
// runs in reverse, so the scene goes before the services it points to.
struct GameManagerScene {
    RecordedAnalytics analytics;
    engine::VirtualClock clock;
    engine::Time time{clock};
    engine::Screen screen;
    engine::Input input;
    engine::Engine services;
    engine::MemoryPreferenceStore preferences;
    engine::Scene scene{time};
    tarvo::GameWiring wiring;
    tarvo::GameManager* gm = nullptr;

    GameManagerScene()
    {
        // These parts are static and may still hold what an earlier test left, so they are cleared
        // before being bound to this scene's objects.
        tarvo::AnalyticsComponent::Reset();
        tarvo::AnalyticsComponent::Bind({&analytics, nullptr, nullptr});
        tarvo::ArenaCrossPlatformTarvoBridge::Reset();
        tarvo::DrawingRoutines::ResetInstance();
        tarvo::ReviveHandler::Drop();
        tarvo::AdNetworkManager::Replace(nullptr);
        tarvo::GameInventory::Reset();
        // Game timing runs on the virtual clock, so tests move time by hand and don't wait.
        tarvo::Timing::Create(clock);
        tarvo::PlayerData::Bind(preferences);
        services.preferences = &preferences;
        services.time = &time;
        services.input = &input;
        services.scene = &scene;
        services.screen = &screen;
        // The services are filled in and handed to the scene before the controller is created in
        // it.
        scene.SetEngine(&services);
        gm = &scene.CreateObject("GameManager").AddComponent<tarvo::GameManager>();
        wiring.Wire(*gm);
    }
    // The body runs before the members are destroyed, so the static parts let go of the analytics,
    // clock and preferences while these still exist.
    ~GameManagerScene()
    {
        tarvo::ArenaCrossPlatformTarvoBridge::Reset();
        tarvo::AnalyticsComponent::Reset();
        tarvo::DrawingRoutines::ResetInstance();
        tarvo::Timing::Reset();
        tarvo::ReviveHandler::Drop();
        tarvo::AdNetworkManager::Replace(nullptr);
        tarvo::GameInventory::Reset();
        tarvo::PlayerData::Unbind();
    }
    // Copying is ruled out because the services and the static parts hold pointers to this
    // object's members.
    GameManagerScene(const GameManagerScene&) = delete;
    GameManagerScene& operator=(const GameManagerScene&) = delete;

    std::vector<RecordedAnalytics::Event> ModeChanges() const
    {
        return analytics.Named(tarvo::AnalyticsComponent::EVT_SET_MODE);
    }

    // One frame of 1/60 s, as the headless loop runs it; input fed before it counts in it.
    void Step()
    {
        // 1/60 s is 16,666,666.7 ns, rounded up here to a whole nanosecond.
        clock.Advance(std::chrono::nanoseconds(16'666'667));
        // The clock has to move first, so that this frame's time includes the advance.
        time.BeginFrame();
        scene.Update();
        // Comes after the update: starting the next input frame earlier would drop the keys fed
        // before the step unseen.
        input.BeginFrame();
    }
};

} // namespace testsupport
