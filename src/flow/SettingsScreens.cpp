// The settings screen and the settings pop-up: what they show, their switches and their contact
// links.
#include "flow/SettingsScreens.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "base/UrlEscape.h"
#include "player/PlayerData.h"
#include "player/PlayerPrefsEx.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>
#include <cctype>

namespace tarvo {

namespace {

constexpr int kTintAlpha = 220;
// The numbers are positions in the argument list that ContactMailLink passes. Position 2, the
// device name, is passed but has no place in the text, so taking it out of the list would shift
// the type, the ids and the system by one.
constexpr const char* kMailBody =
    "Version: '{0}'\r\nDevice Model: '{1}'\r\nDevice Type: '{3}'\r\nUser ID: '{4}'\r\nOS: '{5}'\r\nid: '{6}'\r\n";
constexpr const char* kDeviceName = "Desktop computer";
constexpr const char* kDeviceType = "Desktop";

void Click()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
}

// A null object is passed over. This matters for the notification and rotation pictures, which Of
// does not make, though the screen's code still switches them.
void Show(engine::GameObject* object, bool show)
{
    if (object) {
        object->SetActive(show);
    }
}

void Show(ButtonExt* button, bool show)
{
    if (button) {
        button->GetGameObject().SetActive(show);
    }
}

// Empty when none is stored (reading the record's id would make one).
std::string StoredUserId()
{
    return PlayerPrefsEx::HasKey(PlayerData::KEY_USER_ID) ? PlayerData::userId() : std::string();
}

} // namespace

// Both pictures are set from the same stored state, so one is shown and the other hidden.
void MainSettingsScreen::ShowVolumeImages()
{
    Show(VolumeOnImage, PlayerData::SoundOn());
    Show(VolumeOffImage, !PlayerData::SoundOn());
}

// The states are read from PlayerData at each opening and set before the panel becomes active, so
// a change made elsewhere shows at once.
void MainSettingsScreen::ShowMainSettingsScreen()
{
    const bool notificationsOn = !PlayerData::UserDisabledPushNotifications();
    Show(NotificationsOnImage, notificationsOn);
    Show(NotificationsOffImage, !notificationsOn);
    ShowVolumeImages();
    // Of builds the contact row and binds its listener, but each opening hides it.
    Show(ContactButton, false);
    // Without the lock button the rotation pictures are left untouched.
    if (LockRotationButton) {
        Show(RotationLockedImage, PlayerData::RotationLocked());
        Show(RotationUnlockedImage, !PlayerData::RotationLocked());
        Show(LockRotationButton, true);
    }
    Show(NotificationsButton, false);
    MainSettingsScreenePanel->SetActive(true);
    gameManager->TintIphoneXBackground(true, kTintAlpha);
    gameManager->setSelectedUiObject(SoundButton);
}

void MainSettingsScreen::HideMainSettingsScreen()
{
    MainSettingsScreenePanel->SetActive(false);
    gameManager->TintIphoneXBackground(false, kTintAlpha);
}

// Asks the panel itself instead of keeping a flag, so there is no second state to hold in step
// with Show and Hide.
bool MainSettingsScreen::IsMainSettingsShowing() const
{
    return MainSettingsScreenePanel->ActiveInHierarchy();
}

void MainSettingsScreen::OnSoundClicked()
{
    // The click is requested before the switch, so it falls under the old setting.
    Click();
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->ToggleSound(true);
    }
    // Read after the toggle, so the new state is reported. Without an audio manager nothing was
    // toggled, and the unchanged state is sent.
    AnalyticsComponent::ToggleSound(PlayerData::SoundOn());
    ShowVolumeImages();
}

std::string MainSettingsScreen::ContactMailLink()
{
    const std::string address = RemoteConfigSettings::instance().EmailContactAndroid();
    std::string lowered = address;
    // The lowered copy is for the check only; the link keeps the address as configured. The
    // unsigned char parameter matters because std::tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    // "?", "&" or a line end in the address would add headers to the mail.
    if (!GameManager::validateEmail(lowered)) {
        engine::Log::Warn("settings: the contact address is not an e-mail address; no mail is written");
        return {};
    }
    // If the formatting yields no value, the link is still made, with nothing in its body.
    const std::string body = engine::FormatIndexed(kMailBody, {engine::Platform::ApplicationVersion(),
                                                              engine::Platform::DeviceModel(), kDeviceName,
                                                              kDeviceType, StoredUserId(),
                                                              engine::Platform::OperatingSystem(),
                                                              PlayerData::BackendAuthUserId()})
                                 .value_or("");
    // Subject and body are escaped, so a space, "&" or line end in them cannot break up the link.
    // The address goes in as it is, which is why it had to pass the check above.
    return "mailto:" + address + "?subject=" + MyEscapeURL(kMailSubject) + "&body=" + MyEscapeURL(body);
}

// Analytics gets the click before the link is made, so a refused address is counted too, though
// nothing opens.
void MainSettingsScreen::OnContactClicked()
{
    AnalyticsComponent::SettingsEmailClicked();
    Click();
    if (const std::string link = ContactMailLink(); !link.empty()) {
        gameManager->OpenAddress(link);
    }
}

void MainSettingsScreen::OnDismissClicked()
{
    Click();
    HideMainSettingsScreen();
}

// The switch pictures are set before the container becomes active, as the stored settings may have
// changed since the last opening.
void SettingsPopup::ShowPopup()
{
    Click();
    setMusicSprite();
    setSfxSprite();
    PopupContainer->SetActive(true);
    gameManager->TintIphoneXBackground(true, kTintAlpha);
    gameManager->setSelectedUiObject(MusicButton);
}

void SettingsPopup::DismissPopup()
{
    Click();
    PopupContainer->SetActive(false);
    gameManager->TintIphoneXBackground(false, kTintAlpha);
}

// The picture is read again from the stored setting instead of being flipped, so it stays right
// when there is no audio manager to do the switching. ToggleSfx works the same way.
void SettingsPopup::ToggleMusic()
{
    Click();
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->ToggleMusic();
    }
    setMusicSprite();
}

void SettingsPopup::ToggleSfx()
{
    Click();
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->ToggleSFX();
    }
    setSfxSprite();
}

// The values fill the configured address by position, so their order must not change. The id is
// escaped because it becomes part of an address.
std::string SettingsPopup::ContactFormLink()
{
    return RemoteConfigSettings::instance().FormattedValue(
        "SendGeneralInputURL", {MyEscapeURL(PlayerData::BackendAuthUserId()), "", "", "Comments"});
}

void SettingsPopup::OnContactUsButton()
{
    Click();
    gameManager->OpenAddress(ContactFormLink());
}

} // namespace tarvo
