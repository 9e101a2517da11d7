// A horizontal slider: a value between a minimum and a maximum, set by dragging along it, by
// the Left and Right keys while selected, or from code with or without raising its change
// event. Its fill rectangle spans from the left to the value and its handle sits at the value.
#pragma once

#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace engine {

class RectTransform;

class Slider final : public Selectable {
public:
    float Value() const { return m_value; }
    // Clamped to the range (and rounded when whole numbers); raises the change event when the
    // value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    // The value is clamped into a new range without raising the change event.
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void AddListener(std::function<void(float)> listener) { m_listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_listeners.clear(); }

    // The rectangles the value moves; they must live as long as the slider. The handle slides
    // across its parent's rectangle; without a handle the pointer is read across the slider's own.
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnMove(MoveDirection direction) override;

private:
    float Constrain(float value) const;
    void Show();
    void SetFromPointer(const PointerEvent& event);

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
    RectTransform* m_fill = nullptr;
    RectTransform* m_handle = nullptr;
    std::vector<std::function<void(float)>> m_listeners;
};

} // namespace engine
