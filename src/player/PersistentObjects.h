// Placed in every scene: makes the audio manager and the analytics object from their templates
// unless they already exist, so that each scene has exactly one of each.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace tarvo {

class PersistentObjects final : public engine::Component {
public:
    static constexpr const char* kAudioManagerName = "Audio Manager";
    static constexpr const char* kAnalyticsName = "Analytics";

    PersistentObjects(engine::Prefab audioManager, engine::Prefab analytics)
        : m_audioManager(std::move(audioManager)), m_analytics(std::move(analytics))
    {
    }

    // At creation only.
    void Awake() override;

private:
    engine::Prefab m_audioManager;
    engine::Prefab m_analytics;
};

} // namespace tarvo
