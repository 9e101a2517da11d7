// Tells a long press of a button from a click: a press released before the hold time runs the
// click action; held, the hold action runs at the hold time and then again and again, faster after
// a while. A press that ends without its release (the button deselected or hidden, the window's
// focus lost) ends the repeats and clicks nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

#include <functional>

namespace tarvo {

class UIButtonDownHandler final : public engine::Component,
                                  public engine::PointerHandler,
                                  public engine::SelectionHandler {
public:
    using Action = std::function<void()>;

    // Seconds.
    float requiredHoldTime = 1.0f;
    float requiredHoldTimeForFastInvokes = 1.5f;
    float timeBetweenSlowInvokes = 0.2f;
    float timeBetweenFastInvokes = 0.1f;

    bool isPressed = false;
    float pointerDownTime = 0.0f;
    float nextInvokeTime = 0.0f;
    int numberOfContinuousInvokes = 0;
    Action methodToRunOnHold;
    Action methodToRunOnClick;

    void SetMethodToRunWhenLongPressed(Action action) { methodToRunOnHold = std::move(action); }
    void SetMethodToRunOcClick(Action action) { methodToRunOnClick = std::move(action); }
    void SetSameMethodToRunWhenLongPressedOrClick(const Action& action);

    void reset();
    // The click action, unless the hold action already ran for this press.
    void checkIfClicked();

    void Start() override { reset(); }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    // Each frame while its button is the selection.
    void OnUpdateSelected() override;
    void OnDeselect() override { Cancel(); }
    void OnDisable() override { Cancel(); }
    void OnApplicationFocus(bool focused) override;

private:
    void Cancel();
};

} // namespace tarvo
