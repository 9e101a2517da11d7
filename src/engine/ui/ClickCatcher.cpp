// The cover that takes presses without taking the selection.
#include "engine/ui/ClickCatcher.h"

#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void ClickCatcher::OnPointerDown(const PointerEvent& /*event*/)
{
    if (EventSystem* events = EventSystem::Of(GetScene())) {
        events->SetSelected(nullptr);
    }
}

} // namespace engine
