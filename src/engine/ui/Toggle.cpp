// Toggle values, their change event and their checkmark.
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

// Keeps the stored value and the checkmark in step: clicks and submits flip the value through
// SetIsOn, which ignores an unchanged value, stores a new one, then notifies the listeners.
void Toggle::SetIsOn(bool on)
{
    if (on == m_on) {
        return;
    }
    SetIsOnWithoutNotify(on);
    // The loop runs over a copy, so a listener may add or clear listeners without invalidating it.
    const auto listeners = m_listeners;
    for (const auto& listener : listeners) {
        if (listener) {
            listener(on);
        }
    }
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    m_on = on;
    Show();
}

void Toggle::SetCheckmark(GameObject* checkmark)
{
    m_checkmark = checkmark;
    Show();
}

void Toggle::Show()
{
    if (m_checkmark) {
        m_checkmark->SetActive(m_on);
    }
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/)
{
    if (IsUsable()) {
        SetIsOn(!m_on);
    }
}

void Toggle::OnSubmit()
{
    if (IsUsable()) {
        SetIsOn(!m_on);
    }
}

} // namespace engine
