// The two small settings panels: the main menu's settings screen (sound, notification and
// rotation-lock states and a contact mail) and the settings pop-up (music and effect switches and
// a contact web form). Both darken the screen's margins while open.
#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Texture;
} // namespace engine

namespace tarvo {

class ButtonExt;
class GameManager;

class MainSettingsScreen final : public engine::Component {
public:
    static constexpr const char* kMailSubject = "Tarvo Crest Game Feedback";

    GameManager* gameManager = nullptr;
    engine::GameObject* MainSettingsScreenePanel = nullptr;
    engine::GameObject* VolumeOnImage = nullptr;
    engine::GameObject* VolumeOffImage = nullptr;
    engine::GameObject* NotificationsOnImage = nullptr;
    engine::GameObject* NotificationsOffImage = nullptr;
    engine::GameObject* RotationLockedImage = nullptr;
    engine::GameObject* RotationUnlockedImage = nullptr;
    ButtonExt* SoundButton = nullptr;
    ButtonExt* DismissButton = nullptr;
    // Each may be absent in a layout.
    ButtonExt* NotificationsButton = nullptr;
    ButtonExt* ContactButton = nullptr;
    ButtonExt* LockRotationButton = nullptr;

    // The screen (hidden) on the controller's windows, made on first use.
    static MainSettingsScreen& Of(GameManager& gm);

    void ShowMainSettingsScreen();
    void HideMainSettingsScreen();
    bool IsMainSettingsShowing() const;
    // Nothing: the desktop has no notifications and no rotation to lock.
    void OnRotaionLockClicked() {}
    void OnNotificationClicked() {}
    void OnSoundClicked();
    // A mail to the contact address with the player's and the device's details in its body; an
    // address that is not a plain e-mail address is refused, so nothing can add mail headers.
    void OnContactClicked();
    void OnDismissClicked();
    // The mail link OnContactClicked opens; empty when the contact address is refused.
    static std::string ContactMailLink();

private:
    void ShowVolumeImages();
};

class SettingsPopup final : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    engine::GameObject* PopupContainer = nullptr;
    ButtonExt* DismissButton = nullptr;
    ButtonExt* MusicButton = nullptr;
    ButtonExt* SfxButton = nullptr;
    ButtonExt* ContactUsButton = nullptr;
    engine::Image* MusicButtonImage = nullptr;
    engine::Image* SfxButtonImage = nullptr;
    std::shared_ptr<engine::Texture> MusicOnSprite;
    std::shared_ptr<engine::Texture> MusicOffSprite;
    std::shared_ptr<engine::Texture> SfxOnSprite;
    std::shared_ptr<engine::Texture> SfxOffSprite;

    // The pop-up (hidden) on the controller's windows, made on first use with its buttons bound.
    static SettingsPopup& Of(GameManager& gm);

    void ShowPopup();
    void DismissPopup();
    void ToggleMusic();
    void ToggleSfx();
    void OnContactUsButton();
    void setMusicSprite();
    void setSfxSprite();
    // The web form OnContactUsButton opens.
    static std::string ContactFormLink();
};

} // namespace tarvo
