// The user interface's input: sends the pointer to the topmost element under it, keeps the
// current selection (telling its object each frame that it is selected, and when it no longer
// is) and moves it with the arrow keys, and presses the selection on Return or Space. It also
// holds the scene's click hook that every button press runs first.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Input;
class Scene;

class EventSystem final : public Component {
public:
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The scene's event system (the first in its tree), or null when it has none.
    static EventSystem* Of(Scene& scene);

    // Each frame: the pointer's presses, drags and releases, then the released keys.
    void Update() override;
    void Process(const Input& input);

    // The objects whose graphics catch the pointer at a window pixel, topmost first (the order
    // they are drawn in, reversed).
    std::vector<GameObject*> RaycastAll(Vec2 windowPixel) const;
    bool IsPointerOverUi(Vec2 windowPixel) const { return !RaycastAll(windowPixel).empty(); }
    // The handler a press at the pixel goes to: from the topmost element up its parents.
    PointerHandler* HandlerAt(Vec2 windowPixel) const;

    // Set by a press on a control that can be used, cleared by a press on anything else.
    Selectable* Selected() const;
    // Null clears the selection.
    void SetSelected(Selectable* selectable);
    // As the arrow key would: onto the nearest usable control that way (the selected control
    // may use the key itself, as a slider does). With nothing selected, picks the first one.
    void Navigate(MoveDirection direction);
    // As Return would: presses the selected control.
    void Submit();
    // Whether the arrow keys, Return and Space act on the selection; on by default.
    void SetSendNavigationEvents(bool send) { m_sendNavigation = send; }

    // While it answers true, the pointer and the keys belong to something in front of the user
    // interface (a press held is let go without a click).
    void SetInputBlocker(std::function<bool()> blocked) { m_blocked = std::move(blocked); }

    // Runs before the listeners of every button press (the game plays its click sound here).
    void SetClickHook(std::function<void()> hook) { m_clickHook = std::move(hook); }
    void RunClickHook() const;

private:
    // A handler that may go away while held: it reads as null once it has.
    template <class T> struct Held {
        T* handler = nullptr;
        std::weak_ptr<const void> alive;
        Held() = default;
        explicit Held(T* held) : handler(held), alive(held ? held->AliveToken() : std::weak_ptr<const void>{}) {}
        T* Get() const { return alive.expired() ? nullptr : handler; }
    };
    void PointerDown(const PointerEvent& event);
    void PointerUp(const PointerEvent& event, bool click);
    void UpdateSelected();
    std::vector<Selectable*> Candidates(const Selectable* except) const;

    // The handlers of the pressed object, the one the press went to first.
    std::vector<Held<PointerHandler>> m_pressed;
    Held<Selectable> m_selected;
    bool m_sendNavigation = true;
    std::function<void()> m_clickHook;
    std::function<bool()> m_blocked;
};

} // namespace engine
