// The forced-update screen and its store button.
#include "flow/ForceUpdateScreen.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/RateUsMessage.h"
#include "tourney/StartScreenUi.h"

namespace tarvo {

namespace {

// Puts up the forced-update screen and sends the player to the store. The button made by Show
// calls OnUpdateAppClicked, which hands the store address to the opener, and ShowWhereToUpdate
// writes the address out as text instead. This name joins the two: Show gives it to the message
// label, and ShowWhereToUpdate finds the label by it.
constexpr const char* kMessageObject = "ForceUpdateText";

} // namespace

void GameManager::OnUpdateAppClicked()
{
    if (AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::Play2D(audio->SOUND_CLICK);
    }
    const std::string address = RateUsMessage::VENDORSTORE_SCHEME_URL() + RateUsMessage::VENDORSTORE_PACKAGE_NAME();
    m_storeOpener.Open(GetScene(), address);
}

void GameManager::ShowWhereToUpdate(std::string_view heading, const std::string& address)
{
    // The desktop opens web and mail links only: a store's own scheme tells the player instead,
    // on the screen and in the message with the link to copy.
    engine::Log::Warn("forced update: the store link cannot be opened here");
    // The search starts at the controller's own object, under which Show places the screen. If the
    // label is not there, the message below still gives the address.
    if (engine::GameObject* text = GetGameObject().FindChild(kMessageObject)) {
        text->GetComponent<engine::Label>()->SetText(ForceUpdateScreen::WhereToUpdate(address));
    }
    ShowUnopenedAddress(heading, address);
}

std::string ForceUpdateScreen::WhereToUpdate(const std::string& storeLink)
{
    constexpr std::size_t kLongestLink = 160;
    // Only the text on the screen is cut: 160 characters appear whole, while 200 become the first
    // 160 and three dots.
    const std::string shown = storeLink.size() > kLongestLink ? storeLink.substr(0, kLongestLink) + "..." : storeLink;
    return "A new version of Tarvo is here!\n\nPlease update it from its store:\n" + shown;
}

void ForceUpdateScreen::Show(GameManager& gm)
{
    // Each call makes a new holder without looking for an earlier one, so one call per scene is
    // enough.
    engine::GameObject& holder = gm.GetScene().CreateObject("ForceUpdateScreen", &gm.GetGameObject());
    auto& ui = holder.AddComponent<StartScreenUi>();
    ui.Build(false, 50);
    ui.AddPanel("ForceUpdateBackdrop", ui.Root(), {}, StartScreenPicture::Backdrop);
    engine::GameObject& panel = ui.AddPanel("ForceUpdatePanel", ui.Root(), {{0.2f, 0.2f}, {0.8f, 0.8f}});
    ui.AddText(kMessageObject, panel, {{0.1f, 0.4f}, {0.9f, 0.9f}}, kMessage);
    // The button is selected at once, and its listener keeps the controller by reference, so the
    // controller must outlive the screen.
    ui.Select(&ui.AddButton("UpdateAppButton", panel, {{0.3f, 0.1f}, {0.7f, 0.3f}}, "Update",
                            [&gm] { gm.OnUpdateAppClicked(); }));
}

} // namespace tarvo
