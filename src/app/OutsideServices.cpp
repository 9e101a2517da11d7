// Making the local outside services and binding them for the run.
#include "app/OutsideServices.h"

#include "base/GameSettings.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "services/AnalyticsComponent.h"
#include "services/BackendManager.h"
#include "services/BackendRealTimeDatabaseManager.h"

namespace tarvo {

namespace {

// Builds the analytics log, the remote configuration and the backend from the engine's parts, then
// binds them to the static entry points the game calls. The bindings point into this object, so
// its lifetime frames their use: the constructor sets them and the destructor clears them. A scene
// object made here carries the backend's poller and the analytics flush.
std::string RemoteConfigSource(const engine::Platform& platform)
{
    const auto url = GameSettingText("remoteConfigUrl");
    if (url && !url->empty()) {
        return *url;
    }
    return engine::LocalRemoteConfig::FileUrl(platform.ConfigFolder() / "remote-config.json");
}

// The player writes their own user record; only operators write into their grant mailbox.
engine::BackendRules Rules()
{
    return {.writtenByTheirUser = {std::string(BackendRealTimeDatabaseManager::kUsers)},
            .writtenByOperators = {std::string(BackendRealTimeDatabaseManager::kGoodiesToGrant)}};
}

} // namespace

OutsideServices::OutsideServices(engine::Engine& engine)
    : m_analytics(engine.platform->DataFolder() / "analytics.jsonl"),
      m_remoteConfig(*engine.preferences, *engine.dispatcher, *engine.fetcher, RemoteConfigSource(*engine.platform)),
      m_backend(*engine.dispatcher, engine.platform->DataFolder() / "backend.db", Rules())
{
    // One analytics object fills both of the first two roles.
    AnalyticsComponent::Bind({&m_analytics, &m_analytics, engine.dispatcher});
    RemoteConfigSettings::instance().Bind(&m_remoteConfig, engine.dispatcher);
    BackendManager::Bind(&m_backend);
    // The switches ask RemoteConfigSettings at each call instead of storing a value now, so a
    // setting that changes during the run is seen.
    BackendRealTimeDatabaseManager::SetSwitches(
        {.IsBackendDatabaseEnabled = [] { return RemoteConfigSettings::instance().IsBackendDatabaseEnabled(); },
         .IsGrantGoodiesFromRTDBEnabled =
             [] { return RemoteConfigSettings::instance().IsGrantGoodiesFromRTDBEnabled(); }});
    engine::GameObject& poller = engine.scene->CreateObject("OnlineBackend");
    // The poller keeps a plain pointer to m_backend, so it must not run once this object is gone.
    poller.AddComponent<engine::LocalBackendPoller>().backend = &m_backend;
    poller.AddComponent<engine::JsonLinesFlush>(m_analytics);
    engine.scene->MakePersistent(poller);
}

OutsideServices::~OutsideServices()
{
    // The wait comes before any unbinding, and the switches go before the settings they ask. The
    // members themselves are destroyed only after this body.
    m_backend.WaitForWorker();
    BackendRealTimeDatabaseManager::SetSwitches({});
    BackendManager::Bind(nullptr);
    RemoteConfigSettings::instance().Bind(nullptr, nullptr);
    AnalyticsComponent::Bind({});
}

} // namespace tarvo
