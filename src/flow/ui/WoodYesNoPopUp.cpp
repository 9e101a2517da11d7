// Building and answering the wooden yes/no popup.
#include "flow/ui/WoodYesNoPopUp.h"

#include "play/DrawingRoutines.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/DialogKit.h"

namespace tarvo {

namespace {

// Builds the popup once under a hidden root, which later calls fill, show and hide. Make leaves
// the yes button without an action, so SetYesNoButtons has to run before yes does anything.
// SetMsgText and SetYesNoButtons only change contents; showPopUp and dismissPopup pass the same
// board and root to DrawingRoutines for the slide, while dismissPopupNow merely switches the root
// off.
constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};

} // namespace

WoodUI_YesNoPopUp& WoodUI_YesNoPopUp::Make(engine::GameObject& parent, int order)
{
    engine::RectTransform& container = DialogKit::Rect(parent, "YesPopUpContainer");
    engine::GameObject& root = container.GetGameObject();
    root.SetActive(false);
    auto& popup = root.AddComponent<WoodUI_YesNoPopUp>();
    popup.YesPopUpContainer = &root;

    engine::Image& tint = DialogKit::Tint(root, "YesNoPopupTintButton", kBackdrop, order);
    popup.YesNoPopupTintButton = &tint.GetGameObject().AddComponent<ButtonExt>();
    popup.YesNoPopupTintButton->SetNavigable(false);

    // Orders stack the parts: the backdrop at order, the board one above it, the text and buttons
    // two above, so a caller's next layer should start at order + 3.
    const DialogKit::Board board = DialogKit::WoodBoard(root, "YesNoWoodRect", {{0.3f, 0.3f}, {0.7f, 0.7f}}, order + 1);
    DialogKit::SetTallBox(*board.rect, {{0.06f, 0.36f}, {0.94f, 0.64f}});
    popup.YesNoWoodRect = board.rect;
    popup.MessageText = &DialogKit::RichText(*board.object, "MessageText", {{0.1f, 0.42f}, {0.9f, 0.88f}},
                                             DialogKit::kCream, order + 2);
    popup.YesButton =
        DialogKit::Button(*board.object, "YesButton", {{0.1f, 0.1f}, {0.45f, 0.34f}}, "Yes", order + 2).button;
    popup.NoButton =
        DialogKit::Button(*board.object, "NoButton", {{0.55f, 0.1f}, {0.9f, 0.34f}}, "No", order + 2).button;
    // Needs YesNoWoodRect, which it dereferences, and records the board's resting place before any
    // slide can move it; showPopUp hands this position to the animation.
    popup.SaveInitialLocationOfPanelsThatAnimate();
    for (ButtonExt* button : {popup.NoButton, popup.YesNoPopupTintButton}) {
        button->AddListener([&popup] { popup.dismissPopupNow(); });
    }
    return popup;
}

void WoodUI_YesNoPopUp::SaveInitialLocationOfPanelsThatAnimate()
{
    YesNoWoodRectLocalPosition = {YesNoWoodRect->anchoredPosition.x, YesNoWoodRect->anchoredPosition.y, 0.0f};
}

void WoodUI_YesNoPopUp::SetMsgText(const std::string& text)
{
    MessageText->SetText(text);
}

void WoodUI_YesNoPopUp::SetYesNoButtons(GameManagerState& gm, Action yes, Action no)
{
    // Listeners add up, so the old ones go first; otherwise a popup used for a second question
    // would also run the first question's action.
    YesButton->RemoveAllListeners();
    YesButton->AddListener(std::move(yes));
    for (ButtonExt* button : {NoButton, YesNoPopupTintButton}) {
        button->RemoveAllListeners();
        // The action is copied, not moved, because the loop builds two listeners and a move would
        // leave the backdrop's empty. gm is held by reference and must outlive these listeners.
        button->AddListener([this, &gm, no] {
            dismissPopup(gm);
            if (no) {
                no();
            }
        });
    }
}

void WoodUI_YesNoPopUp::showPopUp(GameManagerState& gm)
{
    DrawingRoutines::Instance().AnimatePopupIn(*YesNoWoodRect, gm, YesNoWoodRectLocalPosition[0],
                                               YesNoWoodRectLocalPosition[1], 0.0f, {YesPopUpContainer});
}

void WoodUI_YesNoPopUp::dismissPopup(GameManagerState& gm)
{
    DrawingRoutines::Instance().AnimatePopupOut(*YesNoWoodRect, gm, {YesPopUpContainer});
}

void WoodUI_YesNoPopUp::dismissPopupNow()
{
    YesPopUpContainer->SetActive(false);
}

bool WoodUI_YesNoPopUp::Shown() const
{
    // Asks about the whole hierarchy, so a popup under an inactive parent counts as not shown even
    // when its own root is on.
    return YesPopUpContainer->ActiveInHierarchy();
}

} // namespace tarvo
