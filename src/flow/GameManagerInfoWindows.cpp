// The controller's info windows and wooden popup, the selection, the margin tint and the sound
// label's text.
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/WoodYesNoPopUp.h"
#include "player/PlayerData.h"

namespace tarvo {

namespace {

// Two info windows and a wooden popup put a text before the player and run the action that belongs
// to the button pressed. Showing an info window stores its actions in the controller, sets
// captions and button places and brings the window up; its click handler empties the slot, hides
// the window and then runs the action. Each info window has slots of its own, so their answers do
// not mix. The popup hangs new listeners on its buttons at each showing instead. The widgets all
// come from Dialogs().
constexpr int kInfoMarginAlpha = 145;

void Click()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
}

// False for a null object too, and for one that is active itself under an inactive parent.
bool Shown(const engine::GameObject* object)
{
    return object && object->ActiveInHierarchy();
}

void Caption(const DialogKit::WoodButton& button, std::string_view text)
{
    button.caption->SetText(std::string(text));
}

// The OK button alone stands in the middle; beside a no button, on the right.
void PlaceOk(const DialogKit::WoodButton& ok, const DialogKit::WoodButton& no, bool alone)
{
    // The no button's anchors set the height in both cases and are mirrored about the middle for
    // the pair: a no button from 0.10 to 0.45 puts OK from 0.55 to 0.90. They are read even while
    // the no button is hidden.
    const auto* noRect = no.rect;
    ok.rect->anchorMin = {alone ? 0.325f : 1.0f - noRect->anchorMax.x, noRect->anchorMin.y};
    ok.rect->anchorMax = {alone ? 0.675f : 1.0f - noRect->anchorMin.x, noRect->anchorMax.y};
}

// Takes the action out before the window goes, and runs it once the window is gone: an action that
// opens the same window again keeps it open.
void HideThenRun(GameManager::Action& event, const std::function<void()>& hide)
{
    const GameManager::Action action = std::exchange(event, {});
    hide();
    if (action) {
        action();
    }
}

} // namespace

// Does nothing in a scene without an event system; null may be passed on to it as the selection.
void GameManager::setSelectedUiObject(engine::Selectable* selected)
{
    if (engine::EventSystem* events = engine::EventSystem::Of(GetScene())) {
        events->SetSelected(selected);
    }
}

// Darkens the strips outside the screen's safe area, one image for each side. Without a screen the
// images are switched off whatever tintOn says.
void GameManager::TintIphoneXBackground(bool tintOn, int alpha)
{
    GameDialogs& d = Dialogs();
    const engine::Engine* services = GetScene().GetEngine();
    const engine::Screen* screen = services ? services->screen : nullptr;
    for (engine::Image* tint : d.IphoneXTint) {
        tint->GetGameObject().SetActive(tintOn && screen);
        // Black, with alpha counted in 256ths: the info window's 145 gives about 0.57.
        tint->SetColor({0.0f, 0.0f, 0.0f, static_cast<float>(alpha) / 256.0f});
    }
    if (!tintOn || !screen) {
        return;
    }
    // Each margin as a box of the whole screen: top, bottom, left, right.
    const float width = static_cast<float>(screen->Width());
    const float height = static_cast<float>(screen->Height());
    // A screen without size would make the divisions below meaningless, so the anchors stay as
    // they were.
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    const engine::Rect safe = screen->SafeArea();
    const float left = safe.x / width;
    const float right = (safe.x + safe.width) / width;
    // The safe area's y counts down from the top while anchors count up from the bottom, hence the
    // flip. On a screen 1000 high, a safe area at y 50 and 900 high gives top 0.95 and bottom
    // 0.05.
    const float top = 1.0f - safe.y / height;
    const float bottom = 1.0f - (safe.y + safe.height) / height;
    // Top and bottom take the full width, and the sides fill just the height between them, so no
    // corner is darkened twice. The order pairs each box with the image of the same index.
    const std::array<DialogKit::Box, 4> boxes{{
        {{0.0f, top}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {1.0f, bottom}},
        {{0.0f, bottom}, {left, top}},
        {{right, bottom}, {1.0f, top}},
    }};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto* rect = d.IphoneXTint[i]->GetGameObject().GetComponent<engine::RectTransform>();
        rect->anchorMin = boxes[i].min;
        rect->anchorMax = boxes[i].max;
    }
}

// The main switch wins over the two separate ones. With sound on but neither effects nor music
// active the text is "Off" as well.
std::string GameManager::getSoundValueText() const
{
    if (!PlayerData::SoundOn()) {
        return "Off";
    }
    const bool sfx = PlayerData::sfxActive();
    const bool music = PlayerData::musicActive();
    return sfx && music ? "SFX + Music" : sfx ? "SFX" : music ? "Music" : "Off";
}

// The slot holds one action, so a new one replaces the old instead of joining it. An empty action
// is allowed: the button then just closes the window.
void GameManager::AddListenersToInfoYesButton(Action action)
{
    RemoveListenersFromInfoYesButton();
    onInfoYesClickedEvent = std::move(action);
}

void GameManager::AddListenersToInfoNoButton(Action action)
{
    RemoveListenersFromInfoNoButton();
    onInfoNoClickedEvent = std::move(action);
}

void GameManager::AddListenersToInfoYesButtonTextMesh(Action action)
{
    RemoveListenersFromInfoYesButtonTextMesh();
    onInfoYesClickedEventTextMesh = std::move(action);
}

void GameManager::AddListenersToInfoNoButtonTextMesh(Action action)
{
    RemoveListenersFromInfoNoButtonTextMesh();
    onInfoNoClickedEventTextMesh = std::move(action);
}

// The one-button form. The no button is hidden and OK moves to the middle, which has to be set at
// each showing because the yes/no form uses the same widgets.
void GameManager::ShowInfoWindow(std::string_view infoLabel, Action yes, std::string_view infoYesButtonText)
{
    GameDialogs& d = Dialogs();
    AddListenersToInfoYesButton(std::move(yes));
    d.InfoLabel->SetText(std::string(infoLabel));
    Caption(d.InfoOkButton, infoYesButtonText);
    d.InfoNoButton.object->SetActive(false);
    d.InfoOkButton.object->SetActive(true);
    PlaceOk(d.InfoOkButton, d.InfoNoButton, true);
    setSelectedUiObject(d.InfoOkButton.button);
    d.InfoContainer->SetActive(true);
    d.InfoContainer->SetAsLastSibling();
    TintIphoneXBackground(true, kInfoMarginAlpha);
}

// Same window as ShowInfoWindow() with both buttons placed side by side. OK starts out selected,
// and both slots are filled anew.
void GameManager::ShowInfoWindowWithYesNoButtons(std::string_view infoLabel, Action yes, Action no,
                                                 std::string_view infoNoButtonText, std::string_view infoYesButtonText)
{
    GameDialogs& d = Dialogs();
    Caption(d.InfoNoButton, infoNoButtonText);
    Caption(d.InfoOkButton, infoYesButtonText);
    AddListenersToInfoYesButton(std::move(yes));
    AddListenersToInfoNoButton(std::move(no));
    d.InfoLabel->SetText(std::string(infoLabel));
    d.InfoNoButton.object->SetActive(true);
    d.InfoOkButton.object->SetActive(true);
    PlaceOk(d.InfoOkButton, d.InfoNoButton, false);
    d.InfoContainer->SetActive(true);
    TintIphoneXBackground(true, kInfoMarginAlpha);
    d.InfoContainer->SetAsLastSibling();
    setSelectedUiObject(d.InfoOkButton.button);
}

// The counterpart for the second window, with its own widgets and slot. It darkens the game with
// InfoTintImage instead of tinting the margins.
void GameManager::ShowInfoWindowTextMesh(std::string_view infoLabel, Action yes, std::string_view infoYesButtonText)
{
    GameDialogs& d = Dialogs();
    AddListenersToInfoYesButtonTextMesh(std::move(yes));
    d.InfoLabelTextMesh->SetText(std::string(infoLabel));
    Caption(d.InfoOkButtonTextMesh, infoYesButtonText);
    d.InfoNoButtonTextMesh.object->SetActive(false);
    d.InfoOkButtonTextMesh.object->SetActive(true);
    PlaceOk(d.InfoOkButtonTextMesh, d.InfoNoButtonTextMesh, true);
    setSelectedUiObject(d.InfoOkButtonTextMesh.button);
    d.InfoContainerTextMesh->SetActive(true);
    d.InfoTintImage->SetActive(true);
    // The order matters: the tint is moved to the end first and the window after it, so the window
    // comes later than its tint.
    d.InfoTintImage->SetAsLastSibling();
    d.InfoContainerTextMesh->SetAsLastSibling();
}

void GameManager::ShowInfoWindowWithYesNoButtonsTextMesh(std::string_view infoLabel, Action yes, Action no,
                                                         std::string_view infoNoButtonText,
                                                         std::string_view infoYesButtonText)
{
    GameDialogs& d = Dialogs();
    Caption(d.InfoNoButtonTextMesh, infoNoButtonText);
    Caption(d.InfoOkButtonTextMesh, infoYesButtonText);
    AddListenersToInfoYesButtonTextMesh(std::move(yes));
    AddListenersToInfoNoButtonTextMesh(std::move(no));
    d.InfoLabelTextMesh->SetText(std::string(infoLabel));
    d.InfoNoButtonTextMesh.object->SetActive(true);
    d.InfoOkButtonTextMesh.object->SetActive(true);
    PlaceOk(d.InfoOkButtonTextMesh, d.InfoNoButtonTextMesh, false);
    setSelectedUiObject(d.InfoOkButtonTextMesh.button);
    d.InfoContainerTextMesh->SetActive(true);
    d.InfoTintImage->SetActive(true);
    d.InfoTintImage->SetAsLastSibling();
    d.InfoContainerTextMesh->SetAsLastSibling();
}

// Press handler of the OK button. Hiding goes through HideThenRun(), so the margins are cleared
// before the action runs and an action that shows a new window has its tint kept.
void GameManager::OnInfoButtonClick()
{
    Click();
    HideThenRun(onInfoYesClickedEvent, [this] {
        Dialogs().InfoContainer->SetActive(false);
        TintIphoneXBackground(false, 0);
    });
}

void GameManager::OnInfoNoButtonClick()
{
    Click();
    HideThenRun(onInfoNoClickedEvent, [this] {
        Dialogs().InfoContainer->SetActive(false);
        TintIphoneXBackground(false, 0);
    });
}

// As OnInfoButtonClick(), but this window takes its tint image down with it and leaves the margins
// alone.
void GameManager::OnInfoTextMeshButtonClick()
{
    Click();
    HideThenRun(onInfoYesClickedEventTextMesh, [this] {
        Dialogs().InfoContainerTextMesh->SetActive(false);
        Dialogs().InfoTintImage->SetActive(false);
    });
}

void GameManager::OnInfoNoButtonTextMeshClick()
{
    Click();
    HideThenRun(onInfoNoClickedEventTextMesh, [this] {
        Dialogs().InfoContainerTextMesh->SetActive(false);
        Dialogs().InfoTintImage->SetActive(false);
    });
}

// The key handlers press what this returns. The no buttons come first in the list, so Escape means
// no where both are shown and OK where it stands alone. Null while the dialogs are not held or
// none of the four is visible.
ButtonExt* GameManager::FirstActiveInfoButton() const
{
    if (!GameDialogsHeld) {
        return nullptr;
    }
    const GameDialogs& d = *GameDialogsHeld;
    for (const DialogKit::WoodButton* button :
         {&d.InfoNoButton, &d.InfoOkButton, &d.InfoNoButtonTextMesh, &d.InfoOkButtonTextMesh}) {
        if (Shown(button->object)) {
            return button->button;
        }
    }
    return nullptr;
}

// Shows the wooden popup with the given text. A press on the tint around it counts as no, and
// either action may be empty.
void GameManager::ShowWoodUIInfoWindowWithYesNoButtons(std::string_view infoLabel, Action yesAction,
                                                       Action noActionGiven)
{
    WoodUI_YesNoPopUp& popup = *Dialogs().woodPopup;
    // A press disables the popup's buttons: one answer per showing, however fast the presses come.
    const auto answer = [&popup, this](const Action& then) {
        Click();
        for (ButtonExt* button : {popup.YesButton, popup.NoButton, popup.YesNoPopupTintButton}) {
            button->SetInteractable(false);
        }
        // The popup is dismissed before the action runs, so an action that shows it again is not
        // undone by this dismissal.
        popup.dismissPopup(*this);
        if (then) {
            then();
        }
    };
    // The popup is reused. Listeners of the last showing must go, or one press would run old
    // actions too, and the buttons must be enabled again after the last answer disabled them.
    for (ButtonExt* button : {popup.YesButton, popup.NoButton, popup.YesNoPopupTintButton}) {
        button->RemoveAllListeners();
        button->SetInteractable(true);
    }
    popup.YesButton->AddListener([answer, yesAction = std::move(yesAction)] { answer(yesAction); });
    popup.SetMsgText(std::string(infoLabel));
    setSelectedUiObject(popup.YesButton);
    popup.YesPopUpContainer->SetAsLastSibling();
    popup.showPopUp(*this);
    // The no action is kept in a member and looked up when the button is pressed, whereas the yes
    // action travels inside its listener.
    noAction = std::move(noActionGiven);
    for (ButtonExt* button : {popup.NoButton, popup.YesNoPopupTintButton}) {
        button->AddListener([answer, this] { answer([this] { noButtonAction(); }); });
    }
}

// Reached from the no button and from the tint. The action stays stored after it has run; a second
// run for one showing is prevented by the disabled buttons.
void GameManager::noButtonAction()
{
    // The answer may ask again, which replaces noAction while it runs.
    const Action action = noAction;
    if (action) {
        action();
    }
}

} // namespace tarvo
