// A button: a press released over it, Return or Space while it is selected, or a call from code
// runs the scene's click hook (the game's click sound) and then its listeners.
#pragma once

#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace engine {

class Button : public Selectable {
public:
    void AddListener(std::function<void()> listener) { m_listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_listeners.clear(); }

    // Presses the button as a tap would, whether or not it is interactable (callers that care
    // check Interactable first): the click hook, then every listener in the order added.
    void Invoke();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

private:
    std::vector<std::function<void()>> m_listeners;
};

} // namespace engine
