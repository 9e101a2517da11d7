// The base of every control the player can press or pick with the keyboard: whether it can be
// used now, whether it is the current selection, and the look of each state on its graphic.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RenderComponent;
class EventSystem;

enum class MoveDirection { Left, Up, Right, Down };

// The colour the target graphic shows in each state; its alpha is left to the graphic (fades).
struct SelectableColors {
    Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color selected{1.0f, 0.9f, 0.55f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.55f, 0.55f, 0.55f, 1.0f};
};

class Selectable : public Component, public PointerHandler {
public:
    // A control that cannot be used ignores presses and keys, and shows its disabled look.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Whether the arrow keys may move the selection onto it.
    bool Navigable() const { return m_navigable; }
    void SetNavigable(bool navigable) { m_navigable = navigable; }
    // Active, enabled and interactable.
    bool IsUsable() const { return IsActiveAndEnabled() && m_interactable; }

    // The graphic (an Image, Panel, Label or RichText) that shows the state colours; none by default.
    // It must live as long as this control (usually it is on the same object or a child).
    void SetTargetGraphic(RenderComponent* graphic);
    void SetColors(const SelectableColors& colors);
    bool IsSelected() const { return m_selected; }
    bool IsPressed() const { return m_pressed; }
    // Shows or ends the pressed look without a press (a press made from code).
    void SetPressedLook(bool pressed);

    // From the event system.
    void SetSelectedState(bool selected);
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    // Return, or Space unless it takes text, while selected.
    virtual void OnSubmit() {}
    // A control the player types into: Space is a character to it.
    virtual bool TakesText() const { return false; }
    // An arrow key while selected; true when the control used it (a slider steps its value),
    // false to let the selection move.
    virtual bool OnMove(MoveDirection /*direction*/) { return false; }

protected:
    Selectable() = default;
    void RefreshLook();

private:
    RenderComponent* m_target = nullptr;
    SelectableColors m_colors;
    bool m_interactable = true;
    bool m_navigable = true;
    bool m_selected = false;
    bool m_pressed = false;
};

} // namespace engine
