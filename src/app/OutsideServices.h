// The local stand-ins for the outside services the game reports to and reads from (analytics,
// remote configuration and the online backend), owned together for the run and bound to the
// game's entry points.
#pragma once

#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/LocalBackend.h"
#include "engine/services/LocalRemoteConfig.h"

namespace engine {
struct Engine;
}

namespace tarvo {

class OutsideServices final {
public:
    // Analytics go to "analytics.jsonl" in the data folder; remote values come from the setting
    // "remoteConfigUrl" when it is set, else from "remote-config.json" in the config folder. The
    // engine's platform, preferences, dispatcher, fetcher and scene must be set; all but the scene
    // must outlive this.
    // The online backend keeps "backend.db" in the data folder; its poller sits on an object that
    // survives scene loads.
    explicit OutsideServices(engine::Engine& engine);
    // Unbinds them all, so nothing reaches a service that is gone; the backend's last writes (at
    // quit) are done first.
    ~OutsideServices();
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;

    engine::JsonLinesAnalytics& Analytics() { return m_analytics; }
    engine::LocalRemoteConfig& RemoteConfig() { return m_remoteConfig; }
    engine::LocalBackend& Backend() { return m_backend; }

private:
    engine::JsonLinesAnalytics m_analytics;
    engine::LocalRemoteConfig m_remoteConfig;
    engine::LocalBackend m_backend;
};

} // namespace tarvo
