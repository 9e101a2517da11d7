// Building the beta welcome: a wood board with the two fields and play, and the missing-information
// popup over it, both wired to the controller.
#include "flow/BetaWelcomePanel.h"

#include "engine/core/EmailAddress.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/DialogKit.h"

namespace tarvo {

namespace {

// Builds the beta welcome window the first time it is asked for and hands back the same component
// afterwards. The component sits on its own object under the dialogs' canvas, while the visible
// parts hang from a separate container there, so hiding the container does not switch the
// component off. The missing-information popup is a child of that container, and both start
// inactive until other code shows them. Button presses are only forwarded to the controller.
constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
// Over the game screen, under the info windows.
constexpr int kOrder = GameDialogs::kWoodPopupOrder + 4;

} // namespace

// The scene itself is the register of the panel: a component already in it is returned untouched,
// so the widgets are made and the listeners added once per panel.
BetaWelcomePanel& BetaWelcomePanel::Of(GameManager& gm)
{
    if (auto* made = gm.GetScene().FindComponent<BetaWelcomePanel>()) {
        return *made;
    }
    // The dialogs' canvas must exist before the first call, because the pointer is dereferenced
    // straight away.
    engine::GameObject& canvas = *gm.Dialogs().canvas;
    auto& panel = gm.GetScene().CreateObject("BetaWelcomePanel", &canvas).AddComponent<BetaWelcomePanel>();
    engine::GameObject& container = DialogKit::Rect(canvas, "BetaWelcomeContainer").GetGameObject();
    container.SetActive(false);
    panel.BetaWelcomeContainer = &container;
    DialogKit::Tint(container, "BetaWelcomeBackdrop", kBackdrop, kOrder);
    // The content's anchors for a wide and a tall screen.
    const DialogKit::Board board =
        DialogKit::WoodBoard(container, "BetaWelcomeContent", {{0.291033f, 0.05f}, {0.708967f, 0.95f}}, kOrder + 1);
    DialogKit::SetTallBox(*board.rect, {{0.02f, 0.2f}, {0.98f, 0.8f}});
    // Draw orders climb in steps: backdrop at kOrder, board at +1, texts, fields and button at +2.
    // The popup continues from +3 to +5, so its backdrop dims the fields as well.
    const int inside = kOrder + 2;
    engine::GameObject& b = *board.object;
    DialogKit::Text(b, "BetaWelcomeTitle", {{0.08f, 0.84f}, {0.92f, 0.96f}}, "WELCOME, BETA TESTER!",
                    DialogKit::kYellow, inside);
    DialogKit::Text(b, "BetaWelcomeMessage", {{0.08f, 0.7f}, {0.92f, 0.82f}}, "Tell us who you are to play.",
                    DialogKit::kCream, inside);
    DialogKit::Text(b, "BetaNameCaption", {{0.08f, 0.6f}, {0.92f, 0.68f}}, "Name", DialogKit::kCream, inside,
                    engine::TextAlign::Left);
    panel.NameInput = &DialogKit::Field(b, "BetaNameInput", {{0.08f, 0.5f}, {0.92f, 0.6f}}, inside, kLongestName);
    DialogKit::Text(b, "BetaEmailCaption", {{0.08f, 0.4f}, {0.92f, 0.48f}}, "E-mail", DialogKit::kCream, inside,
                    engine::TextAlign::Left);
    panel.EmailInput = &DialogKit::Field(b, "BetaEmailInput", {{0.08f, 0.3f}, {0.92f, 0.4f}}, inside,
                                         static_cast<int>(engine::kLongestEmailAddress));
    // The fields take the pointer's selection and the arrows between them and play.
    panel.NameInput->SetNavigable(true);
    panel.EmailInput->SetNavigable(true);
    panel.PlayButton =
        DialogKit::Button(b, "BetaWelcomePlayButton", {{0.3f, 0.06f}, {0.7f, 0.22f}}, "PLAY", inside).button;
    panel.PlayButton->SetNavigable(true);
    // The listener holds the controller by reference, so the controller must outlive this button;
    // the same goes for the popup's OK below.
    panel.PlayButton->AddListener([&gm] { gm.OnBetaWelcomePlayButtonPressed(); });

    // As a child of the container the popup can only be seen while the welcome itself is up, even
    // if its own object is active.
    engine::GameObject& popup = DialogKit::Rect(container, "MissingInfoPopup").GetGameObject();
    popup.SetActive(false);
    panel.MissingInfoPopup = &popup;
    DialogKit::Tint(popup, "MissingInfoBackdrop", kBackdrop, kOrder + 3);
    const DialogKit::Board box = DialogKit::WoodBoard(popup, "MissingInfoBoard", {{0.3f, 0.35f}, {0.7f, 0.65f}},
                                                      kOrder + 4);
    DialogKit::SetTallBox(*box.rect, {{0.05f, 0.38f}, {0.95f, 0.62f}});
    // Starts empty, as the reason depends on what was typed; it has to be filled in before the
    // popup is shown.
    panel.ValidationText =
        &DialogKit::Text(*box.object, "ValidationText", {{0.06f, 0.45f}, {0.94f, 0.9f}}, "", DialogKit::kCream,
                         kOrder + 5);
    panel.MissingInfoOkButton =
        DialogKit::Button(*box.object, "MissingInfoOkButton", {{0.3f, 0.08f}, {0.7f, 0.38f}}, "OK", kOrder + 5)
            .button;
    panel.MissingInfoOkButton->AddListener([&gm] { gm.OnPopUpDidNotFillInfoOKPressed(); });
    return panel;
}

} // namespace tarvo
