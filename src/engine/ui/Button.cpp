// Button presses: the click hook first, then the listeners.
#include "engine/ui/Button.h"

#include "engine/ui/EventSystem.h"

namespace engine {

void Button::Invoke()
{
    if (const EventSystem* events = EventSystem::Of(GetScene())) {
        events->RunClickHook();
    }
    // A listener may change the listeners; this press runs the ones it started with.
    const auto listeners = m_listeners;
    for (const auto& listener : listeners) {
        if (listener) {
            listener();
        }
    }
}

void Button::OnPointerClick(const PointerEvent& /*event*/)
{
    if (IsUsable()) {
        Invoke();
    }
}

void Button::OnSubmit()
{
    if (IsUsable()) {
        Invoke();
    }
}

} // namespace engine
