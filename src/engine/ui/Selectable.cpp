// Controls' states and the colour each shows on its graphic.
#include "engine/ui/Selectable.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

// Returns whether the target is of this type, so the caller can try one type after another. The
// graphic's own alpha is kept, which lets a fade go on through state changes.
template <class Graphic> bool Tint(RenderComponent* target, Color look)
{
    auto* graphic = dynamic_cast<Graphic*>(target);
    if (!graphic) {
        return false;
    }
    look.a = graphic->GetColor().a;
    graphic->SetColor(look);
    return true;
}

} // namespace

void Selectable::SetInteractable(bool interactable)
{
    m_interactable = interactable;
    if (!interactable) {
        // Otherwise the control would look pressed once it is made interactable again.
        m_pressed = false;
    }
    RefreshLook();
}

void Selectable::SetTargetGraphic(RenderComponent* graphic)
{
    m_target = graphic;
    RefreshLook();
}

void Selectable::SetColors(const SelectableColors& colors)
{
    m_colors = colors;
    RefreshLook();
}

void Selectable::SetSelectedState(bool selected)
{
    m_selected = selected;
    RefreshLook();
}

void Selectable::SetPressedLook(bool pressed)
{
    m_pressed = pressed && m_interactable;
    RefreshLook();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/)
{
    if (m_interactable) {
        m_pressed = true;
        RefreshLook();
    }
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/)
{
    // Cleared without asking whether the control is interactable, so a release always ends the
    // press.
    m_pressed = false;
    RefreshLook();
}

void Selectable::RefreshLook()
{
    if (!m_target) {
        return;
    }
    // The first state that holds wins: disabled over pressed, pressed over selected. A selected
    // control thus shows its pressed colour while held.
    const Color look = !m_interactable ? m_colors.disabled
                       : m_pressed     ? m_colors.pressed
                       : m_selected    ? m_colors.selected
                                       : m_colors.normal;
    // The chain stops at the first type that matches; a target of none of the four types is left
    // unchanged.
    if (!Tint<Image>(m_target, look) && !Tint<Label>(m_target, look) && !Tint<Panel>(m_target, look)) {
        Tint<RichText>(m_target, look);
    }
}

} // namespace engine
