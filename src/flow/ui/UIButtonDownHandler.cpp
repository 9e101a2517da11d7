// The hold handler's timing.
#include "flow/ui/UIButtonDownHandler.h"

#include "engine/core/Scene.h"

namespace tarvo {

// Turns pointer and per-frame selection events into click and hold actions. A press starts the
// clock in OnUpdateSelected, and a release or a cancel stops it and resets the timing for the next
// press.
void UIButtonDownHandler::SetSameMethodToRunWhenLongPressedOrClick(const Action& action)
{
    methodToRunOnHold = action;
    methodToRunOnClick = action;
}

void UIButtonDownHandler::reset()
{
    pointerDownTime = 0.0f;
    nextInvokeTime = requiredHoldTime;
    numberOfContinuousInvokes = 0;
}

void UIButtonDownHandler::checkIfClicked()
{
    if (numberOfContinuousInvokes == 0 && methodToRunOnClick) {
        methodToRunOnClick();
    }
}

void UIButtonDownHandler::OnPointerDown(const engine::PointerEvent& /*event*/)
{
    isPressed = true;
}

void UIButtonDownHandler::OnPointerUp(const engine::PointerEvent& /*event*/)
{
    // A release that follows a cancelled press is no click.
    if (!isPressed) {
        return;
    }
    isPressed = false;
    // Must come before reset(), which clears the count that tells a hold from a click.
    checkIfClicked();
    reset();
}

void UIButtonDownHandler::OnUpdateSelected()
{
    if (!isPressed) {
        return;
    }
    pointerDownTime += GetScene().GetTime().DeltaTime();
    if (nextInvokeTime > pointerDownTime) {
        return;
    }
    if (methodToRunOnHold) {
        methodToRunOnHold();
        // Counted only when a hold action ran, so without one even a long press still clicks.
        ++numberOfContinuousInvokes;
    }
    // With the defaults the hold runs at 1.0, 1.2, 1.4 and 1.6 seconds, then every 0.1. Adding to
    // the planned time keeps a late frame from shifting the schedule.
    nextInvokeTime +=
        pointerDownTime < requiredHoldTimeForFastInvokes ? timeBetweenSlowInvokes : timeBetweenFastInvokes;
}

void UIButtonDownHandler::OnApplicationFocus(bool focused)
{
    if (!focused) {
        Cancel();
    }
}

void UIButtonDownHandler::Cancel()
{
    isPressed = false;
    reset();
}

} // namespace tarvo
