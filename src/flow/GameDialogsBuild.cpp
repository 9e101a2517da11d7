// Building the controller's windows and wiring their buttons to its handlers.
#include "flow/GameDialogs.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

#include "flow/GameManager.h"
#include "flow/OfferPanel.h"
#include "flow/menus/MenuObjects.h"
#include "flow/menus/PreGamePopup.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/WoodHelpPanel.h"
#include "flow/ui/WoodSettingsPanel.h"
#include "flow/ui/WoodYesNoPopUp.h"
#include "play/GameScreenObjects.h"
#include <functional>

namespace tarvo {

namespace {

using DialogKit::Box;

constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 145.0f / 256.0f};
constexpr engine::Color kScreenBackdrop{0.05f, 0.08f, 0.2f, 0.92f};
constexpr int kMaxNameBytes = 512;

// Gives the same object back so that the call can wrap a creation expression; whatever is later
// built under the object stays out of sight until the object is switched on.
engine::GameObject& Hidden(engine::GameObject& object)
{
    object.SetActive(false);
    return object;
}

// Clears the button's listeners before adding the action, so wiring a button twice replaces its
// action instead of running two on one click. The button is const here, but only its pointer is:
// the component it points to is changed.
void OnClick(const DialogKit::WoodButton& button, std::function<void()> action)
{
    button.button->RemoveAllListeners();
    button.button->AddListener(std::move(action));
}

// A one-line text field on a dark strip, its text in a label.
void BuildInfoWindows(GameManager& gm, GameDialogs& d)
{
    // Layers count up from this order: backdrop at 70, board at 71, label and buttons at 72. Keep
    // the offsets in that sequence, or the board covers its own text.
    const int order = GameDialogs::kInfoOrder;
    engine::GameObject& plain = Hidden(DialogKit::Rect(*d.canvas, "InfoContainer").GetGameObject());
    d.InfoContainer = &plain;
    DialogKit::Tint(plain, "InfoBackdrop", kBackdrop, order);
    const DialogKit::Board board = DialogKit::WoodBoard(plain, "InfoWindow", {{0.28f, 0.3f}, {0.72f, 0.7f}}, order + 1);
    // The tall box trades height for width: 0.9 of the width and 0.28 of the height, against 0.44
    // and 0.4 in the box above.
    DialogKit::SetTallBox(*board.rect, {{0.05f, 0.36f}, {0.95f, 0.64f}});
    d.InfoLabel =
        &DialogKit::Text(*board.object, "InfoLabel", {{0.08f, 0.4f}, {0.92f, 0.9f}}, "", DialogKit::kCream, order + 2);
    d.InfoOkButton = DialogKit::Button(*board.object, "InfoOkButton", {{0.55f, 0.1f}, {0.9f, 0.32f}}, "OK", order + 2);
    d.InfoNoButton = DialogKit::Button(*board.object, "InfoNoButton", {{0.1f, 0.1f}, {0.45f, 0.32f}}, "No", order + 2);
    // The window has one fixed pair of handlers whatever it is asking; the captions and the label
    // are all that could differ between uses, so what an answer means is decided in the
    // controller.
    OnClick(d.InfoOkButton, [&gm] { gm.OnInfoButtonClick(); });
    OnClick(d.InfoNoButton, [&gm] { gm.OnInfoNoButtonClick(); });

    // Unlike InfoBackdrop, which is a child of its window, this tint is a sibling of the rich-text
    // container. Both start hidden, and each has to be switched on and off by itself.
    d.InfoTintImage = &Hidden(DialogKit::Tint(*d.canvas, "InfoTintImage", kBackdrop, order).GetGameObject());
    engine::GameObject& rich = Hidden(DialogKit::Rect(*d.canvas, "InfoContainerTextMesh").GetGameObject());
    d.InfoContainerTextMesh = &rich;
    const DialogKit::Board richBoard =
        DialogKit::WoodBoard(rich, "InfoWindowTextMesh", {{0.26f, 0.26f}, {0.74f, 0.74f}}, order + 1);
    DialogKit::SetTallBox(*richBoard.rect, {{0.05f, 0.33f}, {0.95f, 0.67f}});
    d.InfoLabelTextMesh = &DialogKit::RichText(*richBoard.object, "InfoLabelTextMesh", {{0.08f, 0.36f}, {0.92f, 0.92f}},
                                               DialogKit::kCream, order + 2);
    d.InfoOkButtonTextMesh =
        DialogKit::Button(*richBoard.object, "InfoOkButtonTextMesh", {{0.55f, 0.08f}, {0.9f, 0.28f}}, "OK", order + 2);
    d.InfoNoButtonTextMesh =
        DialogKit::Button(*richBoard.object, "InfoNoButtonTextMesh", {{0.1f, 0.08f}, {0.45f, 0.28f}}, "No", order + 2);
    // The twin has handlers of its own, so the controller can tell which of the two windows was
    // answered.
    OnClick(d.InfoOkButtonTextMesh, [&gm] { gm.OnInfoTextMeshButtonClick(); });
    OnClick(d.InfoNoButtonTextMesh, [&gm] { gm.OnInfoNoButtonTextMeshClick(); });
}

// Needs d.settingsPanel to be set already, because the title and the labels are hung on that
// panel's board and not on the canvas. They therefore appear and disappear together with the
// board.
void BuildPauseMenu(GameManager& gm, GameDialogs& d)
{
    engine::GameObject& board = d.settingsPanel->Board();
    // Two above the order the settings panel is made with, so the labels draw at 42: over the
    // board and still under the help at 50.
    const int order = GameDialogs::kPauseOrder + 2;
    DialogKit::Text(board, "PauseTitle", {{0.2f, 0.86f}, {0.8f, 0.97f}}, "PAUSED", DialogKit::kYellow, order);
    engine::RectTransform& menu = DialogKit::Rect(board, "PauseMenu", {{0.52f, 0.16f}, {0.96f, 0.84f}});
    DialogKit::SetTallBox(menu, {{0.1f, 0.32f}, {0.9f, 0.68f}});
    d.PauseMenu = &menu.GetGameObject();
    struct Label {
        const char* name;
        const char* caption;
        std::function<void()> onClick;
    };
    // The order of the rows is a contract: they are pushed to pauseMenuLabels as listed, and
    // kPauseSoundLabel (0) and kPauseHelpLabel (2) index that vector. A row inserted before either
    // one means changing the constants too. The sound row has no caption here because it shows a
    // value that changes.
    const std::array<Label, 4> labels{{
        {"PauseSoundLabel", "", [&gm] { gm.OnPauseSoundToggleButtonClick(); }},
        {"PauseBackgroundLabel", "Background", [&gm] { gm.OnPauseChangeBackgroundButtonClick(); }},
        {"PauseHelpLabel", "Help", [&gm] { gm.OnHelpButtonClick(); }},
        {"PauseQuitLabel", "Quit game", [&gm] { gm.OnPauseQuitAndExitButtonClick(); }},
    }};
    const float rowHeight = 1.0f / static_cast<float>(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Rows run downwards from the top edge. With four labels rowHeight is 0.25, so row 0 spans
        // 0.775 to 0.975 and row 1, whose top is 0.75, spans 0.525 to 0.725. The tenth of a row
        // left at each end makes a gap of 0.05 between neighbours.
        const float top = 1.0f - rowHeight * static_cast<float>(i);
        DialogKit::WoodButton label = DialogKit::Button(
            *d.PauseMenu, labels[i].name, {{0.08f, top - rowHeight * 0.9f}, {0.92f, top - rowHeight * 0.1f}},
            labels[i].caption, order);
        // The table is const and local, so the action is copied into the button and outlives this
        // method.
        OnClick(label, labels[i].onClick);
        label.caption->SetColor(MainMenu::ItemColor(GameManagerState::unSelectedMenuItemColor));
        d.pauseMenuLabels.push_back(label);
    }
}

// Builds a slider out of plain parts: a dark track that carries the Slider component, an area
// filling it, and a yellow knob inside that area. The caller attaches the listener; no starting
// value is set here.
engine::Slider& VolumeSlider(engine::GameObject& parent, const std::string& name, Box box, int order)
{
    engine::Image& track = DialogKit::Tint(parent, name, {0.12f, 0.07f, 0.03f, 0.85f}, order);
    // Tint takes no box, so the track's anchors are set afterwards on its RectTransform.
    auto& rect = *track.GetGameObject().GetComponent<engine::RectTransform>();
    rect.anchorMin = box.min;
    rect.anchorMax = box.max;
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    slider.SetNavigable(false);
    engine::RectTransform& area = DialogKit::Rect(track.GetGameObject(), name + "HandleArea");
    // Both horizontal anchors sit at 0, which gives the handle no width of its own; the sizeDelta
    // below supplies 24 units, while the height follows the area.
    engine::RectTransform& handle =
        DialogKit::Rect(area.GetGameObject(), name + "Handle", {{0.0f, 0.0f}, {0.0f, 1.0f}});
    handle.sizeDelta = {24.0f, 0.0f};
    auto& knob = handle.GetGameObject().AddComponent<engine::Image>();
    knob.SetTexture(DialogKit::Dot(DialogKit::kYellow));
    // The knob's image is added directly and not through DialogKit, so its layer and order have to
    // be given here. One above the track keeps it visible on top.
    knob.SetSortingLayer(engine::SortingLayer::Bonus);
    knob.SetSortingOrder(order + 1);
    slider.SetHandleRect(&handle);
    return slider;
}

// The older pause menu's audio settings: above the screen until the pause menu brings them down.
void BuildAudioSettings(GameManager& gm, GameDialogs& d)
{
    const int order = GameDialogs::kPauseOrder + 2;
    engine::RectTransform& container =
        DialogKit::Rect(*d.canvas, "AudioSettingsContainer", {{0.5f, 0.5f}, {0.5f, 0.5f}});
    // The anchors meet in one point at the canvas centre, so the size is a fixed 420 by 160 units
    // and does not stretch with the screen. The offset below then lifts the container 700 units
    // from that centre.
    container.sizeDelta = {420.0f, 160.0f};
    container.anchoredPosition.y = 700.0f;
    // Off the screen it waits switched off, so a frame with nothing else shows nothing.
    Hidden(container.GetGameObject());
    d.AudioSettingsContainer = &container;
    const DialogKit::Board board = DialogKit::WoodBoard(container.GetGameObject(), "AudioSettingsBoard", {}, order);
    DialogKit::Text(*board.object, "AudioMusicCaption", {{0.05f, 0.55f}, {0.35f, 0.9f}}, "Music", DialogKit::kCream,
                    order + 1, engine::TextAlign::Left);
    DialogKit::Text(*board.object, "AudioSfxCaption", {{0.05f, 0.1f}, {0.35f, 0.45f}}, "Effects", DialogKit::kCream,
                    order + 1, engine::TextAlign::Left);
    d.PauseMusicVolumeSlider =
        &VolumeSlider(*board.object, "PauseMusicVolumeSlider", {{0.4f, 0.62f}, {0.95f, 0.82f}}, order + 1);
    d.PauseSfxVolumeSlider =
        &VolumeSlider(*board.object, "PauseSfxVolumeSlider", {{0.4f, 0.18f}, {0.95f, 0.38f}}, order + 1);
    // The sliders pass each new value straight to the controller; nothing is stored in GameDialogs
    // besides the pointers.
    d.PauseMusicVolumeSlider->AddListener([&gm](float volume) { gm.OnPauseMusicVolumeSliderValueChanged(volume); });
    d.PauseSfxVolumeSlider->AddListener([&gm](float volume) { gm.OnPauseSfxVolumeSliderValueChanged(volume); });
}

void BuildTextEntryWindow(GameManager& gm, GameDialogs& d)
{
    // The highest of the window orders, so this window also covers an info window, whose parts lie
    // at 70 to 72.
    const int order = GameDialogs::kTextEntryWindowOrder;
    engine::GameObject& root = Hidden(DialogKit::Rect(*d.canvas, "NewTextEntryContainer").GetGameObject());
    d.NewTextEntryContainer = &root;
    DialogKit::Tint(root, "NewTextEntryBackdrop", kBackdrop, order);
    const DialogKit::Board board =
        DialogKit::WoodBoard(root, "NewTextEntryWindow", {{0.25f, 0.25f}, {0.75f, 0.75f}}, order + 1);
    DialogKit::SetTallBox(*board.rect, {{0.05f, 0.32f}, {0.95f, 0.68f}});
    d.NewTextEntryTitle = &DialogKit::Text(*board.object, "NewTextEntryTitle", {{0.08f, 0.78f}, {0.92f, 0.94f}}, "",
                                           DialogKit::kYellow, order + 2);
    d.NewTextEntryMessage = &DialogKit::Text(*board.object, "NewTextEntryMessage", {{0.08f, 0.6f}, {0.92f, 0.76f}}, "",
                                             DialogKit::kCream, order + 2);
    // Shares its length limit with the field of the full-screen text entry, so both accept the
    // same names.
    d.NewTextEntryInput = &DialogKit::Field(*board.object, "NewTextEntryInput", {{0.08f, 0.38f}, {0.92f, 0.56f}}, order + 2,
                                            kMaxNameBytes);
    d.NewTextEntryOkButton =
        DialogKit::Button(*board.object, "NewTextEntryOkButton", {{0.55f, 0.08f}, {0.9f, 0.3f}}, "OK", order + 2);
    d.NewTextEntryCancelButton = DialogKit::Button(*board.object, "NewTextEntryCancelButton",
                                                   {{0.1f, 0.08f}, {0.45f, 0.3f}}, "Cancel", order + 2);
    OnClick(d.NewTextEntryOkButton, [&gm] { gm.OnNewTextEntryOk(); });
    OnClick(d.NewTextEntryCancelButton, [&gm] { gm.OnNewTextEntryCancel(); });
}

void BuildQuestionScreen(GameManager& gm, GameDialogs& d)
{
    const int order = GameDialogs::kScreenOrder;
    // The container below covers only the middle of the canvas, from 0.15 to 0.85 across, so a
    // tint inside it would leave the edges bright. The tint is therefore a sibling over the whole
    // canvas, and it must be shown and hidden along with the container.
    d.QuestionTintImage = &Hidden(DialogKit::Tint(*d.canvas, "QuestionTintImage", kBackdrop, order).GetGameObject());
    engine::GameObject& root =
        Hidden(DialogKit::Rect(*d.canvas, "QuestionContainer", {{0.15f, 0.25f}, {0.85f, 0.75f}}).GetGameObject());
    DialogKit::SetTallBox(*root.GetComponent<engine::RectTransform>(), {{0.04f, 0.3f}, {0.96f, 0.7f}});
    d.QuestionContainer = &root;
    d.QuestionLabel =
        &DialogKit::Text(root, "QuestionLabel", {{0.0f, 0.66f}, {1.0f, 0.9f}}, "", DialogKit::kYellow, order + 1);
    d.QuestionWarningLabels[0] =
        &DialogKit::Text(root, "QuestionWarning1", {{0.0f, 0.52f}, {1.0f, 0.64f}}, "", DialogKit::kCream, order + 1);
    d.QuestionWarningLabels[1] =
        &DialogKit::Text(root, "QuestionWarning2", {{0.0f, 0.4f}, {1.0f, 0.52f}}, "", DialogKit::kCream, order + 1);
    // Yes is on the left here and No on the right, the reverse of the info windows, where the
    // confirming button is on the right.
    d.QuestionYesButton =
        DialogKit::Button(root, "QuestionYesButton", {{0.15f, 0.05f}, {0.45f, 0.3f}}, "Yes", order + 1);
    d.QuestionNoButton = DialogKit::Button(root, "QuestionNoButton", {{0.55f, 0.05f}, {0.85f, 0.3f}}, "No", order + 1);
    OnClick(d.QuestionYesButton, [&gm] { gm.OnQuestionYesButtonClick(); });
    OnClick(d.QuestionNoButton, [&gm] { gm.OnQuestionNoButtonClick(); });
}

void BuildMessageScreen(GameManager& gm, GameDialogs& d)
{
    const int order = GameDialogs::kScreenOrder;
    engine::GameObject& root = Hidden(DialogKit::Rect(*d.canvas, "MessageContainer").GetGameObject());
    d.MessageContainer = &root;
    // The background is a child of the root, which spans the canvas, so switching MessageContainer
    // alone shows or hides the whole screen.
    d.MessageBackgroundImage = &DialogKit::Tint(root, "MessageBackgroundImage", kScreenBackdrop, order);
    d.MessageLines[0] =
        &DialogKit::Text(root, "MessageText1", {{0.05f, 0.56f}, {0.95f, 0.7f}}, "", DialogKit::kCream, order + 1);
    d.MessageLines[1] =
        &DialogKit::Text(root, "MessageText2", {{0.05f, 0.42f}, {0.95f, 0.56f}}, "", DialogKit::kCream, order + 1);
    d.MessageOkButton = DialogKit::Button(root, "MessageOkButton", {{0.4f, 0.2f}, {0.6f, 0.32f}}, "OK", order + 1);
    // Only the button gets a tall box: the two lines already take 0.9 of the width, while the
    // button would keep just 0.2 of it. The tall box widens it to 0.4.
    DialogKit::SetTallBox(*d.MessageOkButton.rect, {{0.3f, 0.25f}, {0.7f, 0.33f}});
    OnClick(d.MessageOkButton, [&gm] { gm.OnMessageOkButtonClick(); });
}

void BuildTextEntryScreen(GameManager& gm, GameDialogs& d)
{
    const int order = GameDialogs::kScreenOrder;
    engine::GameObject& root = Hidden(DialogKit::Rect(*d.canvas, "TextEntryContainer").GetGameObject());
    d.TextEntryContainer = &root;
    d.VXRTextEntryBGImage = &DialogKit::Tint(root, "VXRTextEntryBGImage", kScreenBackdrop, order);
    // The controls sit on a panel of their own so that the tall box can reshape them while the
    // background on the root keeps filling the canvas.
    engine::GameObject& panel = DialogKit::Rect(root, "TextEntryPanel", {{0.15f, 0.2f}, {0.85f, 0.8f}}).GetGameObject();
    DialogKit::SetTallBox(*panel.GetComponent<engine::RectTransform>(), {{0.04f, 0.3f}, {0.96f, 0.7f}});
    d.TextEntryTitleLabel =
        &DialogKit::Text(panel, "TextEntryTitle", {{0.0f, 0.8f}, {1.0f, 1.0f}}, "", DialogKit::kYellow, order + 1);
    d.TextEntryMessageLabel =
        &DialogKit::Text(panel, "TextEntryMessage", {{0.0f, 0.62f}, {1.0f, 0.78f}}, "", DialogKit::kCream, order + 1);
    d.TextEntryInput = &DialogKit::Field(panel, "TextEntryInput", {{0.05f, 0.38f}, {0.95f, 0.56f}}, order + 1, kMaxNameBytes);
    d.TextEntryOkButton =
        DialogKit::Button(panel, "TextEntryOkButton", {{0.55f, 0.05f}, {0.9f, 0.28f}}, "OK", order + 1);
    d.TextEntryCancelButton =
        DialogKit::Button(panel, "TextEntryCancelButton", {{0.1f, 0.05f}, {0.45f, 0.28f}}, "Cancel", order + 1);
    OnClick(d.TextEntryOkButton, [&gm] { gm.OnOKButtonClick(); });
    OnClick(d.TextEntryCancelButton, [&gm] { gm.OnCancelButtonClick(); });
    // Submitting the field does the same as pressing OK. The submitted string is dropped because
    // the handler takes no argument.
    d.TextEntryInput->AddSubmitListener([&gm](const std::string&) { gm.OnOKButtonClick(); });
}

void BuildMarginTints(GameDialogs& d)
{
    // Laid out by TintIphoneXBackground, on a canvas over the whole screen.
    engine::Scene& scene = d.canvas->GetScene();
    // A separate canvas, since covering the full screen is set for a canvas as a whole and
    // DialogCanvas should not change with it. It hangs under the same parent as DialogCanvas, the
    // controller's object.
    engine::GameObject& full = DialogKit::Canvas(scene, "MarginTintCanvas", d.canvas->Parent());
    full.GetComponent<engine::Canvas>()->SetCoversFullScreen(true);
    // Index for index the same order as IphoneXTint; code that lays out a margin by its index
    // depends on it.
    const std::array<const char*, 4> names{"IphoneXTintTop", "IphoneXTintBottom", "IphoneXTintLeft",
                                           "IphoneXTintRight"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        engine::Image& tint = DialogKit::Tint(full, names[i], {0.0f, 0.0f, 0.0f, 1.0f}, GameDialogs::kScreenOrder);
        // All 32 bits are set, so the tint belongs to every render group.
        tint.SetRenderGroups(0xFFFFFFFFu);
        // The margins are only for show and must not catch clicks.
        tint.SetRaycastTarget(false);
        Hidden(tint.GetGameObject());
        d.IphoneXTint[i] = &tint;
    }
}

// The game screen's pause buttons pause, as Escape does; its "?" opens the help; its zoom button
// steps the landscape zoom.
void WireGameScreenButtons(GameManager& gm)
{
    GameScreenObjects& o = GameScreen::Objects(gm);
    for (ScreenImage* pause : {&o.WoodPauseButton, &o.NewPauseButtonRT}) {
        // The images already exist on the game screen and only gain a button here. Each run adds
        // another component and listener, so this relies on Build running once per controller.
        auto& button = pause->object->AddComponent<ButtonExt>();
        button.SetNavigable(false);
        button.AddListener([&gm] { gm.OnPauseButtonClick(); });
    }
    auto& zoom = o.LandscapeZoomButton.object->AddComponent<ButtonExt>();
    zoom.SetNavigable(false);
    zoom.AddListener([&gm] { gm.onLandscapeZoomClicked(); });
    auto& help = o.WoodHelpButton.object->AddComponent<ButtonExt>();
    help.SetNavigable(false);
    help.AddListener([&gm] { gm.OnHelpButtonClick(); });
}

// Fills the struct in an order that some steps depend on: the canvas comes first because
// everything hangs on it, and the settings panel comes before the pause menu that is placed on its
// board. What draws over what is set by the order constants and not by this sequence.
void Build(GameManager& gm, GameDialogs& d)
{
    engine::Scene& scene = gm.GetScene();
    d.canvas = &DialogKit::Canvas(scene, "DialogCanvas", &gm.GetGameObject());
    BuildMessageScreen(gm, d);
    BuildTextEntryScreen(gm, d);
    BuildQuestionScreen(gm, d);
    d.settingsPanel = &woodUI_SettingsPanel::Make(*d.canvas, GameDialogs::kPauseOrder);
    BuildPauseMenu(gm, d);
    // Has to follow BuildPauseMenu, which creates the PauseTitle named here and the other texts on
    // the board.
    DialogKit::ShareTextSizes(d.settingsPanel->Board(), "PauseTitle");
    BuildAudioSettings(gm, d);
    d.helpPanel = &woodUI_HelpPanel::Make(*d.canvas, GameDialogs::kHelpOrder);
    d.woodPopup = &WoodUI_YesNoPopUp::Make(*d.canvas, GameDialogs::kWoodPopupOrder);
    d.offerPanel = &OfferPanelHandler::Make(gm, *d.canvas, GameDialogs::kOfferOrder);
    BuildInfoWindows(gm, d);
    BuildTextEntryWindow(gm, d);
    BuildMarginTints(d);
    WireGameScreenButtons(gm);
}

} // namespace

namespace Dialogs {

// The single way to the windows: the first call builds all of them, later calls return the same
// struct. The struct holds plain pointers to scene objects and does not own them; the reference is
// good for as long as the controller keeps GameDialogsHeld.
GameDialogs& Objects(GameManager& gm)
{
    if (!gm.GameDialogsHeld) {
        // Stored before Build runs, so a call that comes back here during building finds the
        // partly filled struct and does not start a second build.
        gm.GameDialogsHeld = std::make_shared<GameDialogs>();
        Build(gm, *gm.GameDialogsHeld);
    }
    return *gm.GameDialogsHeld;
}

} // namespace Dialogs

GameDialogs& GameManager::Dialogs()
{
    // Before the :: only namespaces and types are looked up, so this names the Dialogs namespace
    // although the method has the same name.
    return Dialogs::Objects(*this);
}

void GameManager::SaveInitialLocationOfPanelsThatAnimate()
{
    // Going through Dialogs() means that calling this early builds the windows, so the three
    // panels below exist. The pre-game popup belongs to the main menu's objects and is reached
    // there.
    GameDialogs& d = Dialogs();
    d.woodPopup->SaveInitialLocationOfPanelsThatAnimate();
    d.settingsPanel->SaveInitialLocationOfPanelsThatAnimate();
    d.helpPanel->SaveInitialLocationOfPanelsThatAnimate();
    MainMenu::Objects(*this).preGamePopup->SaveInitialLocationOfPanelsThatAnimate();
}

} // namespace tarvo
