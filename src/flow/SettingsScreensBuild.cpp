// Building the settings screen and the settings pop-up on the controller's windows, and the
// pop-up's switch pictures.
#include "flow/SettingsScreens.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/DialogKit.h"
#include "player/PlayerData.h"

namespace tarvo {

namespace {

constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kOff{0.45f, 0.45f, 0.45f, 1.0f};
// Both windows share these layers: the backdrop at kOrder, the board at +1, title and buttons at
// +2, and state texts and switch pictures at +3, so that they lie above their buttons.
constexpr int kOrder = GameDialogs::kWoodPopupOrder + 2;

// A state shown as a line of text in a button (one object for each state).
engine::GameObject& StateText(engine::GameObject& parent, const std::string& name, const std::string& text,
                              engine::Color colour)
{
    // The texts of a button's states share one box and would overlap, so the caller must keep just
    // one of them active. ShowVolumeImages does that for the sound button.
    engine::Label& label =
        DialogKit::Text(parent, name, {{0.1f, 0.15f}, {0.9f, 0.85f}}, text, colour, kOrder + 3);
    // The text lies over its button, so it must let the pointer through for the click to arrive.
    label.SetRaycastTarget(false);
    return label.GetGameObject();
}

// The name is a prefix that keeps the two windows' objects apart: "MainSettings" gives
// "MainSettingsBackdrop", "MainSettingsBoard" and "MainSettingsTitle". Callers hang their rows on
// the returned board's object.
DialogKit::Board Window(engine::GameObject& container, const std::string& name, const std::string& title)
{
    DialogKit::Tint(container, name + "Backdrop", kBackdrop, kOrder);
    const DialogKit::Board board = DialogKit::WoodBoard(container, name + "Board", {{0.3f, 0.15f}, {0.7f, 0.85f}},
                                                        kOrder + 1);
    DialogKit::SetTallBox(*board.rect, {{0.06f, 0.28f}, {0.94f, 0.72f}});
    DialogKit::Text(*board.object, name + "Title", {{0.1f, 0.84f}, {0.9f, 0.96f}}, title, DialogKit::kYellow,
                    kOrder + 2);
    return board;
}

// The top is a fraction of the board's height, and a row is 0.15 high, so 0.78 spans 0.63 to 0.78.
// Rows closer than 0.15 would overlap; the pop-up's tops of 0.78, 0.6, 0.42 and 0.22 leave gaps of
// 0.03, 0.03 and 0.05.
ButtonExt* Row(engine::GameObject& board, const std::string& name, float top, const std::string& caption)
{
    ButtonExt* button =
        DialogKit::Button(board, name, {{0.12f, top - 0.15f}, {0.88f, top}}, caption, kOrder + 2).button;
    button->SetNavigable(true);
    return button;
}

} // namespace

// The notification and rotation-lock buttons are not made here and stay null, which
// ShowMainSettingsScreen allows for.
MainSettingsScreen& MainSettingsScreen::Of(GameManager& gm)
{
    if (auto* made = gm.GetScene().FindComponent<MainSettingsScreen>()) {
        return *made;
    }
    engine::GameObject& canvas = *gm.Dialogs().canvas;
    auto& screen = gm.GetScene().CreateObject("MainSettingsScreen", &canvas).AddComponent<MainSettingsScreen>();
    screen.gameManager = &gm;
    engine::GameObject& panel = DialogKit::Rect(canvas, "MainSettingsScreenePanel").GetGameObject();
    panel.SetActive(false);
    screen.MainSettingsScreenePanel = &panel;
    // The reference is to the board's object, not to the temporary Board that Window returns, so
    // it outlasts this statement.
    engine::GameObject& board = *Window(panel, "MainSettings", "SETTINGS").object;
    // No caption, because the two state texts below take its place.
    screen.SoundButton = Row(board, "SoundButton", 0.78f, "");
    screen.VolumeOnImage = &StateText(screen.SoundButton->GetGameObject(), "VolumeOnImage", "SOUND ON",
                                      DialogKit::kCream);
    screen.VolumeOffImage = &StateText(screen.SoundButton->GetGameObject(), "VolumeOffImage", "SOUND OFF", kOff);
    // The listeners hold a reference to the component, not to a local, so they work after the
    // return for as long as the component lives.
    screen.SoundButton->AddListener([&screen] { screen.OnSoundClicked(); });
    screen.ContactButton = Row(board, "ContactButton", 0.58f, "Contact us");
    screen.ContactButton->AddListener([&screen] { screen.OnContactClicked(); });
    screen.DismissButton = Row(board, "MainSettingsDismissButton", 0.22f, "Back");
    screen.DismissButton->AddListener([&screen] { screen.OnDismissClicked(); });
    return screen;
}

SettingsPopup& SettingsPopup::Of(GameManager& gm)
{
    if (auto* made = gm.GetScene().FindComponent<SettingsPopup>()) {
        return *made;
    }
    engine::GameObject& canvas = *gm.Dialogs().canvas;
    auto& popup = gm.GetScene().CreateObject("SettingsPopup", &canvas).AddComponent<SettingsPopup>();
    popup.gameManager = &gm;
    engine::GameObject& container = DialogKit::Rect(canvas, "SettingsPopupContainer").GetGameObject();
    // Hidden before the window is built inside it; ShowPopup activates it once the switch pictures
    // are up to date.
    container.SetActive(false);
    popup.PopupContainer = &container;
    engine::GameObject& board = *Window(container, "SettingsPopup", "SETTINGS").object;
    popup.MusicOnSprite = DialogKit::Dot(DialogKit::kYellow);
    popup.MusicOffSprite = DialogKit::Dot(kOff);
    // Both switches share the same two textures, so redrawing one in place would change the music
    // and the effects picture alike.
    popup.SfxOnSprite = popup.MusicOnSprite;
    popup.SfxOffSprite = popup.MusicOffSprite;
    // Makes a row with a dot at its left end and returns both pointers. It captures this
    // function's locals by reference, so it must not be kept beyond the call.
    const auto switchRow = [&](const std::string& name, float top, const std::string& caption) {
        ButtonExt* button = Row(board, name, top, caption);
        engine::Image& picture = DialogKit::Tint(button->GetGameObject(), name + "Image", DialogKit::kCream, kOrder + 3);
        picture.SetRaycastTarget(false);
        auto& rect = *picture.GetGameObject().GetComponent<engine::RectTransform>();
        // The anchors are fractions of the button: the dot takes 4 to 16 percent of its width and
        // the middle 60 percent of its height, beside the caption.
        rect.anchorMin = {0.04f, 0.2f};
        rect.anchorMax = {0.16f, 0.8f};
        // White replaces the cream given to Tint, so the dot's own yellow or grey is not tinted.
        picture.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        return std::pair{button, &picture};
    };
    // std::tie assigns the returned pair straight into the two members. The picture pointers must
    // be set before ShowPopup runs, since the sprite setters dereference them.
    std::tie(popup.MusicButton, popup.MusicButtonImage) = switchRow("MusicButton", 0.78f, "Music");
    std::tie(popup.SfxButton, popup.SfxButtonImage) = switchRow("SfxButton", 0.6f, "Effects");
    popup.ContactUsButton = Row(board, "ContactUsButton", 0.42f, "Contact us");
    popup.DismissButton = Row(board, "SettingsPopupDismissButton", 0.22f, "Back");
    popup.DismissButton->AddListener([&popup] { popup.DismissPopup(); });
    popup.MusicButton->AddListener([&popup] { popup.ToggleMusic(); });
    popup.SfxButton->AddListener([&popup] { popup.ToggleSfx(); });
    popup.ContactUsButton->AddListener([&popup] { popup.OnContactUsButton(); });
    return popup;
}

// The dot gets its texture only here, from the stored setting, so a call is needed after each
// change: ShowPopup and ToggleMusic both make one.
void SettingsPopup::setMusicSprite()
{
    MusicButtonImage->SetTexture(PlayerData::musicActive() ? MusicOnSprite : MusicOffSprite);
}

void SettingsPopup::setSfxSprite()
{
    SfxButtonImage->SetTexture(PlayerData::sfxActive() ? SfxOnSprite : SfxOffSprite);
}

} // namespace tarvo
