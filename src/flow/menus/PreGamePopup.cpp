// Building the pre-game popup, its five-second fill and its play.
#include "flow/menus/PreGamePopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Tweener.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/DialogKit.h"
#include "play/DrawingRoutines.h"

namespace tarvo {

namespace {

// Alpha below one lets the button's wood show through the fill.
constexpr engine::Color kFill{0.35f, 0.8f, 0.25f, 0.6f};

} // namespace

// Layers count up from `order`: the panel, then the message and the button's board, then the fill
// at `order + 2` and the button's caption at `order + 3`.
PreGamePopup& PreGamePopup::Make(engine::GameObject& parent, int order)
{
    engine::RectTransform& container = DialogKit::Rect(parent, "PreGamePopup");
    engine::GameObject& root = container.GetGameObject();
    root.SetActive(false);
    auto& popup = root.AddComponent<PreGamePopup>();

    const DialogKit::Board board = DialogKit::WoodBoard(root, "PreGamePanel", {{0.3f, 0.3f}, {0.7f, 0.74f}}, order);
    // Comes after the board has its first anchors, because SetTallBox keeps those as the wide box.
    DialogKit::SetTallBox(*board.rect, {{0.06f, 0.36f}, {0.94f, 0.66f}});
    popup.PopupRect = board.rect;
    popup.PreGameMessageText = &DialogKit::RichText(*board.object, "PreGameMessageText",
                                                    {{0.08f, 0.36f}, {0.92f, 0.92f}}, DialogKit::kCream, order + 1);
    const DialogKit::WoodButton play =
        DialogKit::Button(*board.object, "PlayButton", {{0.3f, 0.08f}, {0.7f, 0.3f}}, "Play", order + 1);
    popup.PlayButton = play.button;
    // The fill runs under the caption, across the button from the left.
    engine::Image& filler = DialogKit::Tint(*play.object, "PlayButtonFillerImage", kFill, order + 2);
    // The fill covers the whole button, so it would otherwise take the taps meant for it.
    filler.SetRaycastTarget(false);
    filler.SetFillAmount(0.0f);
    popup.PlayButtonFillerImage = &filler;
    // Button puts its caption one above its board, here at `order + 2`, level with the fill. One
    // step more keeps the word on top.
    play.caption->SetSortingOrder(order + 3);
    popup.PlayButton->AddListener([&popup] { popup.OnPlayClick(); });
    // Needs PopupRect set and the panel not yet moved by a slide, or a displaced spot would be
    // kept as the resting place.
    popup.SaveInitialLocationOfPanelsThatAnimate();
    return popup;
}

void PreGamePopup::SaveInitialLocationOfPanelsThatAnimate()
{
    restingPosition = PopupRect->anchoredPosition;
}

void PreGamePopup::SetMessage(const std::string& message)
{
    PreGameMessageText->SetText(message);
}

void PreGamePopup::SetPlayButtonAction(std::function<void()> action)
{
    playButtonAction = std::move(action);
}

void PreGamePopup::ShowPopup(bool show, GameManagerState& gm, bool animate)
{
    engine::Tweener& tweener = engine::Tweener::Of(GetScene());
    // A showing's fill is its own: a fill still running from the last one stops unfinished.
    tweener.Kill(PlayButtonFillerImage->GetGameObject());
    // Emptied after the kill, so that a running fill cannot write over the zero.
    PlayButtonFillerImage->SetFillAmount(0.0f);
    if (show) {
        playButtonClicked = false;
        PlayButton->SetInteractable(true);
        // Linear, so the fill reads as a clock: two seconds in, it covers 0.4 of the button. The
        // target set here is what the Kill above finds it by.
        tweener.Fill(*PlayButtonFillerImage, 1.0f, PLAY_TIMEOUT)
            .SetEase(engine::Ease::Linear)
            .SetTarget(PlayButtonFillerImage->GetGameObject())
            .OnComplete([this] { OnFilled(); });
    }
    engine::GameObject& root = GetGameObject();
    if (!animate) {
        root.SetActive(show);
        return;
    }
    DrawingRoutines& drawing = DrawingRoutines::Instance();
    if (show) {
        // The saved place is passed rather than the panel's present one, which a slide under way
        // may have changed.
        drawing.AnimatePopupIn(*PopupRect, gm, restingPosition.x, restingPosition.y, 0.0f, {&root});
    } else if (root.ActiveSelf()) {
        drawing.AnimatePopupOut(*PopupRect, gm, {&root});
    }
}

// A tap does not stop the fill: pressed at two seconds, it still runs to five and ends here unless
// ShowPopup kills it. The flag then keeps the action from running twice.
void PreGamePopup::OnFilled()
{
    PlayButton->SetInteractable(false);
    if (!playButtonClicked) {
        PlayButton->InvokeClick();
    }
}

void PreGamePopup::OnPlayClick()
{
    if (playButtonClicked) {
        return;
    }
    // Marked first: the action may show the popup again, which answers anew.
    playButtonClicked = true;
    // Also before the action: if that shows the popup again, the button it enables has to stay
    // enabled.
    PlayButton->SetInteractable(false);
    if (playButtonAction) {
        playButtonAction();
    }
}

bool PreGamePopup::Shown() const
{
    return GetGameObject().ActiveSelf();
}

} // namespace tarvo
