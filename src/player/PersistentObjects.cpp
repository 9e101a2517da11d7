// The scene's audio manager and analytics object, made once.
#include "player/PersistentObjects.h"

namespace tarvo {

void PersistentObjects::Awake()
{
    engine::Scene& scene = GetScene();
    if (!scene.Find(kAudioManagerName)) {
        scene.Instantiate(m_audioManager, kAudioManagerName);
    }
    if (!scene.Find(kAnalyticsName)) {
        scene.Instantiate(m_analytics, kAnalyticsName);
    }
}

} // namespace tarvo
