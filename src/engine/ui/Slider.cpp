// Slider values: clamping, the change event, dragging, the arrow keys and the fill and handle.
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Without whole numbers, an arrow key moves the value by this share of the range.
constexpr float kKeyStepShare = 0.1f;

} // namespace

float Slider::Constrain(float value) const
{
    if (!std::isfinite(value)) {
        // A NaN would pass through the clamp and stay as the value, so anything not finite becomes
        // the minimum.
        value = m_min;
    }
    value = std::clamp(value, m_min, m_max);
    return m_wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value)
{
    const float constrained = Constrain(value);
    // Compared after constraining: at the maximum of 1, a drag asking for 1.5 gives 1 again and
    // raises no event.
    if (constrained == m_value) {
        return;
    }
    SetValueWithoutNotify(constrained);
    // Listeners run from a copy, so one of them may add or remove listeners without upsetting the
    // loop. Value and rectangles are already up to date when they are called.
    const auto listeners = m_listeners;
    for (const auto& listener : listeners) {
        if (listener) {
            listener(m_value);
        }
    }
}

void Slider::SetValueWithoutNotify(float value)
{
    m_value = Constrain(value);
    Show();
}

void Slider::SetRange(float minValue, float maxValue)
{
    // Bounds given in reverse are swapped, since std::clamp needs the lower one first.
    m_min = std::min(minValue, maxValue);
    m_max = std::max(minValue, maxValue);
    SetValueWithoutNotify(m_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers)
{
    m_wholeNumbers = wholeNumbers;
    SetValueWithoutNotify(m_value);
}

float Slider::NormalizedValue() const
{
    // An empty range would divide by zero, so it counts as 0.
    return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0.0f;
}

void Slider::SetFillRect(RectTransform* fill)
{
    m_fill = fill;
    Show();
}

void Slider::SetHandleRect(RectTransform* handle)
{
    m_handle = handle;
    Show();
}

void Slider::Show()
{
    const float share = NormalizedValue();
    if (m_fill) {
        m_fill->anchorMin.x = 0.0f;
        m_fill->anchorMax.x = share;
    }
    if (m_handle) {
        // Both anchors sit on the same share: with a range of 10 to 20 and a value of 15 that is
        // 0.5, the middle of the parent.
        m_handle->anchorMin.x = share;
        m_handle->anchorMax.x = share;
    }
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    // The base shows the pressed look first, then the value jumps to the pointer without waiting
    // for a drag.
    Selectable::OnPointerDown(event);
    SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    SetFromPointer(event);
}

void Slider::SetFromPointer(const PointerEvent& event)
{
    if (!IsUsable()) {
        return;
    }
    const GameObject* track = m_handle ? m_handle->GetGameObject().Parent() : &GetGameObject();
    const auto* rect = track ? track->GetComponent<RectTransform>() : nullptr;
    if (!rect) {
        return;
    }
    const auto point = RectPoint(*rect, event.position);
    const float width = rect->RectSize().x;
    if (!point || width <= 0.0f) {
        return;
    }
    // Past either end the share stays at 0 or 1. With a range of 10 to 20 and a width of 200, a
    // point at 50 gives 12.5.
    SetValue(m_min + (m_max - m_min) * std::clamp(point->x / width, 0.0f, 1.0f));
}

bool Slider::OnMove(MoveDirection direction)
{
    if (direction != MoveDirection::Left && direction != MoveDirection::Right) {
        return false;
    }
    const float step = m_wholeNumbers ? 1.0f : (m_max - m_min) * kKeyStepShare;
    SetValue(m_value + (direction == MoveDirection::Right ? step : -step));
    // Reported as used even at the end of the range, so the selection does not jump away from a
    // full slider.
    return true;
}

} // namespace engine
