// Making the local outside services and binding them for the run.
#include "app/OutsideServices.h"

#include "base/GameSettings.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "services/AnalyticsComponent.h"

namespace tarvo {

namespace {

std::string RemoteConfigSource(const engine::Platform& platform)
{
    const auto url = GameSettingText("remoteConfigUrl");
    if (url && !url->empty()) {
        return *url;
    }
    return engine::LocalRemoteConfig::FileUrl(platform.ConfigFolder() / "remote-config.json");
}

} // namespace

OutsideServices::OutsideServices(engine::Engine& engine)
    : m_analytics(engine.platform->DataFolder() / "analytics.jsonl"),
      m_remoteConfig(*engine.preferences, *engine.dispatcher, *engine.fetcher, RemoteConfigSource(*engine.platform))
{
    AnalyticsComponent::Bind({&m_analytics, &m_analytics, engine.dispatcher});
    RemoteConfigSettings::instance().Bind(&m_remoteConfig, engine.dispatcher);
}

OutsideServices::~OutsideServices()
{
    RemoteConfigSettings::instance().Bind(nullptr, nullptr);
    AnalyticsComponent::Bind({});
}

} // namespace tarvo
