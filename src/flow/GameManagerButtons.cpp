// Button handlers kept on the controller, and the addresses they open.
#include "flow/GameManager.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "economy/RemoteConfigSettings.h"
#include "flow/GameDialogs.h"
#include "services/AnalyticsComponent.h"
#include "tourney/StartScreenUi.h"

namespace tarvo {

void GameManager::OnTarvoGearClicked()
{
    if (const AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::Play2D(audio->SOUND_CLICK);
    }
    AnalyticsComponent::TarvoGearClick();
    OpenAddress(RemoteConfigSettings::instance().TarvoGearUrl());
}

void GameManager::OpenAddress(const std::string& url)
{
    m_opener.Open(GetScene(), url);
}

void GameManager::ShowUnopenedAddress(std::string_view heading, const std::string& address)
{
    engine::Scene& scene = GetScene();
    ShowInfoWindowWithYesNoButtons(
        UnopenedAddress::Message(heading, address), [&scene, address] { UnopenedAddress::Copy(scene, address); }, {},
        UnopenedAddress::kOkCaption, UnopenedAddress::kCopyCaption);
    // The opt-in and the forced-update screen answer again once the window has gone.
    for (const auto& child : GetGameObject().Children()) {
        if (auto* panels = child->GetComponent<StartScreenUi>()) {
            panels->SetModal(Dialogs().InfoContainer);
        }
    }
}

} // namespace tarvo
