// What takes the pointer in the user interface: the events a handler gets, and where a window
// pixel falls inside a rectangle.
#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <optional>

namespace engine {

class RectTransform;

struct PointerEvent {
    Vec2 position; // window pixels, y down
};

// Mixed into a component that takes presses: the event system sends a press to the first
// handler found from the topmost element under the pointer up through its parents (and to every
// other handler on that object), then the drags and the release of that press to the same
// handlers, and a click when the release is over the first again. A press is cancelled (released
// without a click) when the window loses the focus.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    // Whether it takes presses now; otherwise a press goes on to its parents.
    virtual bool TakesPointer() const { return true; }
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    // Expires with the handler, so that a press held across its destruction is dropped.
    std::weak_ptr<const void> AliveToken() const { return m_alive; }

private:
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

// Mixed into a component that follows the selection of its object: each frame while its object
// is selected, and once when the selection leaves it.
class SelectionHandler {
public:
    virtual ~SelectionHandler() = default;
    virtual void OnUpdateSelected() {}
    virtual void OnDeselect() {}
};

// The pixel's place in the rectangle, from its bottom left corner in its own units (y up);
// empty when the rectangle is folded flat.
std::optional<Vec2> RectPoint(const RectTransform& rect, Vec2 windowPixel);
// Whether the pixel lies inside the rectangle (turned and scaled as it is drawn).
bool RectContains(const RectTransform& rect, Vec2 windowPixel);
// Whether the object's rectangle is laid out on a canvas (each parent up to a canvas a rectangle).
bool IsOnCanvas(const GameObject& object);

} // namespace engine
