// The forced-update screen and its store button.
#include "flow/ForceUpdateScreen.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "flow/GameManager.h"
#include "tourney/StartScreenUi.h"

namespace tarvo {

void GameManager::OnUpdateAppClicked()
{
    if (AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::Play2D(audio->SOUND_CLICK);
    }
    RemoteConfigSettings& remote = RemoteConfigSettings::instance();
    const std::string address = remote.VendorStoreSchemeUrl() + remote.VendorStorePackageName();
    if (const engine::Engine* services = GetScene().GetEngine(); services && services->platform) {
        services->platform->OpenUrl(address);
    }
}

void ForceUpdateScreen::Show(GameManager& gm)
{
    engine::GameObject& holder = gm.GetScene().CreateObject("ForceUpdateScreen", &gm.GetGameObject());
    auto& ui = holder.AddComponent<StartScreenUi>();
    ui.Build(false, 50);
    ui.AddPanel("ForceUpdateBackdrop", ui.Root(), {}, StartScreenPicture::Backdrop);
    engine::GameObject& panel = ui.AddPanel("ForceUpdatePanel", ui.Root(), {{0.2f, 0.2f}, {0.8f, 0.8f}});
    ui.AddText("ForceUpdateText", panel, {{0.1f, 0.4f}, {0.9f, 0.9f}}, kMessage);
    ui.Select(&ui.AddButton("UpdateAppButton", panel, {{0.3f, 0.1f}, {0.7f, 0.3f}}, "Update",
                            [&gm] { gm.OnUpdateAppClicked(); }));
}

} // namespace tarvo
