// An on/off control: a press or Return flips it; code can set it with or without raising its
// change event. Its checkmark object is shown while it is on.
#pragma once

#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace engine {

class Toggle final : public Selectable {
public:
    bool IsOn() const { return m_on; }
    // Raises the change event when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void AddListener(std::function<void(bool)> listener) { m_listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_listeners.clear(); }
    // Shown while on, hidden while off; it must live as long as the toggle.
    void SetCheckmark(GameObject* checkmark);

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

private:
    void Show();

    bool m_on = false;
    GameObject* m_checkmark = nullptr;
    std::vector<std::function<void(bool)>> m_listeners;
};

} // namespace engine
