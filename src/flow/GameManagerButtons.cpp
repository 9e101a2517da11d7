// Button handlers kept on the controller.
#include "flow/GameManager.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "services/AnalyticsComponent.h"

namespace tarvo {

void GameManager::OnTarvoGearClicked()
{
    if (const AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::Play2D(audio->SOUND_CLICK);
    }
    AnalyticsComponent::TarvoGearClick();
    if (engine::Engine* services = GetScene().GetEngine(); services && services->platform) {
        services->platform->OpenUrl(RemoteConfigSettings::instance().TarvoGearUrl());
    }
}

} // namespace tarvo
