// Building the aim controls: their panel over the pause screen and the sensitivity popup above the
// board, both on the controller's windows canvas.
#include "flow/AimControlsScreen.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/DialogKit.h"
#include "flow/ui/WoodSettingsPanel.h"

namespace tarvo {

namespace {

constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
// Over the pause screen and its help, under the wooden question and the info windows.
constexpr int kOrder = GameDialogs::kHelpOrder + 4;

// Three layers are used: the backdrop at kOrder, the board one above it and the title and buttons
// two above, so each draws over the one before.
void BuildPanel(AimControlsScreen& screen, engine::GameObject& canvas)
{
    engine::GameObject& panel = DialogKit::Rect(canvas, "AimControlsScreenPanel").GetGameObject();
    // Hidden before anything is put in it, so nothing shows until ShowAimControlsScreen activates
    // it.
    panel.SetActive(false);
    screen.AimControlsScreenPanel = &panel;
    DialogKit::Tint(panel, "AimControlsBackdrop", kBackdrop, kOrder);
    const DialogKit::Board board =
        DialogKit::WoodBoard(panel, "AimControlsBoard", {{0.3f, 0.12f}, {0.7f, 0.88f}}, kOrder + 1);
    DialogKit::SetTallBox(*board.rect, {{0.08f, 0.25f}, {0.92f, 0.75f}});
    const int inside = kOrder + 2;
    DialogKit::Text(*board.object, "AimControlsTitle", {{0.1f, 0.84f}, {0.9f, 0.96f}}, "AIM CONTROLS",
                    DialogKit::kYellow, inside);
    // Every button is 0.14 high and placed by its top edge. The first three, at 0.8, 0.62 and
    // 0.44, leave gaps of 0.04, and Back at 0.2 stands apart by 0.1.
    const auto button = [&](const char* name, float top, const char* caption) {
        return DialogKit::Button(*board.object, name, {{0.12f, top - 0.14f}, {0.88f, top}}, caption, inside);
    };
    // The captions of the gyro and fire buttons depend on stored settings, so their labels are
    // kept below and given their text whenever the screen is shown.
    const DialogKit::WoodButton gyro = button("GyroButton", 0.8f, "");
    const DialogKit::WoodButton fire = button("FireButton", 0.62f, "");
    const DialogKit::WoodButton adjust = button("AdjustSensitivityButton", 0.44f, "Aim sensitivity");
    const DialogKit::WoodButton dismiss = button("AimControlsDismissButton", 0.2f, "Back");
    screen.GyroButton = gyro.button;
    screen.GyroButtonText = gyro.caption;
    screen.FireButton = fire.button;
    screen.FireButtonText = fire.caption;
    screen.AdjustSensitivityButton = adjust.button;
    screen.DismissButton = dismiss.button;
    // The listeners hold a plain reference to the screen, so it must last as long as the buttons.
    // Both belong to objects under the same canvas.
    screen.GyroButton->AddListener([&screen] { screen.OnGyroButtonClicked(); });
    screen.FireButton->AddListener([&screen] { screen.OnFireZoneButtonClicked(); });
    screen.AdjustSensitivityButton->AddListener([&screen] { screen.OnAdjustSensitivityButtonClicked(); });
    screen.DismissButton->AddListener([&screen] { screen.OnDismissClicked(); });
}

// Above the board, leaving the launcher free to be turned.
void BuildSensitivityPopup(AimControlsScreen& screen, engine::GameObject& canvas)
{
    // The popup has a root of its own beside the panel, not inside it, because the panel is hidden
    // while the popup is open.
    engine::GameObject& container = DialogKit::Rect(canvas, "AimSensitivityContainer").GetGameObject();
    container.SetActive(false);
    screen.AimSensitivityContainer = &container;
    const DialogKit::Board board =
        DialogKit::WoodBoard(container, "AimSensitivityWoodPopUpRect", {{0.2f, 0.62f}, {0.8f, 0.97f}}, kOrder + 1);
    DialogKit::SetTallBox(*board.rect, {{0.03f, 0.76f}, {0.97f, 0.98f}});
    screen.AimSensitivityWoodPopUpRect = board.rect;
    // Taken once the board has its boxes and before any animation has moved it. Each opening
    // passes this x and y to AnimatePopupIn as the resting place.
    screen.AimSensitivityWoodPopUpRectLocalPosition = {board.rect->anchoredPosition.x, board.rect->anchoredPosition.y,
                                                       0.0f};
    const int inside = kOrder + 2;
    DialogKit::Text(*board.object, "AimSensitivityTitle", {{0.1f, 0.74f}, {0.9f, 0.94f}}, "AIM SENSITIVITY",
                    DialogKit::kYellow, inside);
    const woodUI_SettingsPanel::KnobRow row = woodUI_SettingsPanel::MakeKnobRow(
        *board.object, "AimSensitivity", {{0.05f, 0.38f}, {0.95f, 0.7f}}, "Aim", inside);
    screen.AimSensitivityMinusButton = row.minus;
    screen.AimSensitivityPlusButton = row.plus;
    screen.woodAimSensitivitySliderValue = row.knob;
    // The track takes drags and the arrow keys; the knob shows its value.
    auto& slider = row.track->AddComponent<engine::Slider>();
    // The track's image has to be a raycast target for the pointer to reach the slider.
    // MakeKnobRow must have given the track an image, as the pointer is used unchecked.
    row.track->GetComponent<engine::Image>()->SetRaycastTarget(true);
    // The range is 1 to 300, or 0.01 to 3 in sensitivity. Its low end agrees with the smallest
    // share KeptShare allows, and whole numbers make each step 0.01.
    slider.SetRange(1.0f, 100.0f * AimControlsScreen::kLargestSensitivity);
    slider.SetWholeNumbers(true);
    // Added after the range and rounding are set, so that setting them up can't reach the handler.
    // The handler needs the controller and the knob, and both are in place by now.
    slider.AddListener([&screen](float value) { screen.OnAimSensitivityChanged(value); });
    screen.AimSensitivitySlider = &slider;
    // Reset and Done get their listeners when the popup first opens, not here.
    screen.ResetSensitivityButton =
        DialogKit::Button(*board.object, "ResetSensitivityButton", {{0.12f, 0.06f}, {0.46f, 0.32f}}, "Reset", inside)
            .button;
    screen.CloseSensitivityButton =
        DialogKit::Button(*board.object, "CloseSensitivityButton", {{0.54f, 0.06f}, {0.88f, 0.32f}}, "Done", inside)
            .button;
}

} // namespace

AimControlsScreen& AimControlsScreen::Of(GameManager& gm)
{
    // One screen serves the whole scene: later calls return it and build nothing.
    if (auto* made = gm.GetScene().FindComponent<AimControlsScreen>()) {
        return *made;
    }
    engine::GameObject& canvas = *gm.Dialogs().canvas;
    // The component sits on an object of its own under the canvas, so hiding the panel or the
    // popup doesn't deactivate it. The dialogs must already have their canvas, which is used
    // without a check.
    auto& screen = gm.GetScene().CreateObject("AimControlsScreen", &canvas).AddComponent<AimControlsScreen>();
    // Set before the building starts, since the listeners made there lead to methods that use the
    // controller without checking it.
    screen.gameManager = &gm;
    BuildPanel(screen, canvas);
    BuildSensitivityPopup(screen, canvas);
    return screen;
}

} // namespace tarvo
