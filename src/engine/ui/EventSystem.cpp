// The pointer in the user interface: what lies under it, presses, drags, releases and clicks;
// the current selection and the click hook.
#include "engine/ui/EventSystem.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCodes.h"
#include "engine/render/RenderComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {

namespace {

// Every event system alive, so that finding a scene's one (every frame, while aiming) does not
// walk its whole tree.
std::vector<EventSystem*>& Living()
{
    // A function-local static is built on first use, so the list exists before the first
    // constructor adds to it, whatever order other statics start in.
    static std::vector<EventSystem*> living;
    return living;
}

} // namespace

EventSystem::EventSystem()
{
    // Copying is deleted, so this constructor is how an instance gets onto the list.
    Living().push_back(this);
}

EventSystem::~EventSystem()
{
    // Of reads through these pointers, so an entry must leave the list before its object is gone.
    std::erase(Living(), this);
}

// Counts the matches on the list and walks the tree only when there are two or more. An event
// system whose object is about to be destroyed does not count, so a replacement can take over at
// once. With no match the result is null.
EventSystem* EventSystem::Of(Scene& scene)
{
    EventSystem* only = nullptr;
    int count = 0;
    for (EventSystem* each : Living()) {
        if (&each->GetScene() == &scene && !each->GetGameObject().DestroyPending()) {
            only = each;
            ++count;
        }
    }
    if (count <= 1) {
        return only;
    }
    // Several: the first in the tree, as the scene orders its objects.
    EventSystem* found = nullptr;
    scene.ForEachObject([&found](GameObject& object) {
        if (!found && !object.DestroyPending()) {
            found = object.GetComponent<EventSystem>();
        }
    });
    return found;
}

void EventSystem::Update()
{
    // Without an engine, or with one that has no input, the frame is skipped; Process can still be
    // called directly with an Input.
    const Engine* engine = GetScene().GetEngine();
    if (engine && engine->input) {
        Process(*engine->input);
    }
}

namespace {

// Every usable handler of the object that holds `first`, `first` leading.
std::vector<PointerHandler*> HandlersWith(PointerHandler& first)
{
    // The first handler goes in unchecked, since HandlerAt has already found it usable. PointerUp
    // relies on its leading place to decide whether a release is a click.
    std::vector<PointerHandler*> handlers{&first};
    const auto* component = dynamic_cast<const Component*>(&first);
    if (!component) {
        return handlers;
    }
    for (const auto& each : component->GetGameObject().Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(each.get());
        if (handler && handler != &first && each->IsActiveAndEnabled() && handler->TakesPointer()) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

// Unlike HandlersWith, this does not look at whether a component is enabled, so a disabled handler
// is still told that the selection has left its object.
template <class Handler> std::vector<Handler*> HandlersOn(const GameObject& object)
{
    std::vector<Handler*> handlers;
    for (const auto& each : object.Components()) {
        if (auto* handler = dynamic_cast<Handler*>(each.get())) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

} // namespace

// Handles the pointer first, then the selected object's frame update, then the released keys. Keys
// therefore act on the selection that this frame's presses left behind.
void EventSystem::Process(const Input& input)
{
    const bool blocked = m_blocked && m_blocked();
    // Ends a held press before the blocked return below. Its handlers get OnPointerUp but no
    // click, and a later release finds nothing pressed.
    if ((blocked || input.FocusChange() == false) && !m_pressed.empty()) {
        PointerUp(PointerEvent{input.MousePosition()}, false);
    }
    if (blocked) {
        return;
    }
    for (const Touch& touch : input.Touches()) {
        // Only finger 0 drives the interface; other fingers neither press nor release anything.
        if (touch.fingerId != 0) {
            continue;
        }
        const PointerEvent event{touch.position};
        switch (touch.phase) {
        case TouchPhase::Began:
            PointerDown(event);
            break;
        case TouchPhase::Moved:
            // Drags go to the handlers that took the press, even when the pointer has moved off
            // them. One that has since been destroyed reads as null and is passed over.
            for (const auto& held : m_pressed) {
                if (PointerHandler* pressed = held.Get()) {
                    pressed->OnDrag(event);
                }
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // A cancelled touch releases the handlers without clicking them.
            PointerUp(event, touch.phase == TouchPhase::Ended);
            break;
        case TouchPhase::Stationary:
            break;
        }
    }
    // Runs before the keys, so a field that takes its typing in OnUpdateSelected has this frame's
    // text before Return submits it.
    UpdateSelected();
    if (!m_sendNavigation) {
        return;
    }
    for (const int code : input.KeysReleased()) {
        switch (code) {
        case key::Up:
            Navigate(MoveDirection::Up);
            break;
        case key::Down:
            Navigate(MoveDirection::Down);
            break;
        case key::Left:
            Navigate(MoveDirection::Left);
            break;
        case key::Right:
            Navigate(MoveDirection::Right);
            break;
        case key::Return:
            Submit();
            break;
        case key::Space:
            // In a control that takes text, a space is a character to type, so it must not submit.
            if (const Selectable* current = Selected(); !current || !current->TakesText()) {
                Submit();
            }
            break;
        default:
            break;
        }
    }
}

// Gathers every graphic under the pixel, sorts them topmost first, then reduces them to their
// objects.
std::vector<GameObject*> EventSystem::RaycastAll(Vec2 windowPixel) const
{
    struct Hit {
        GameObject* object;
        SortingLayer layer;
        int order;
        std::size_t sequence;
    };
    std::vector<Hit> hits;
    std::size_t sequence = 0;
    GetScene().ForEachObject([&](GameObject& object) {
        if (object.DestroyPending() || !object.ActiveInHierarchy()) {
            return;
        }
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<RenderComponent*>(component.get());
            if (!graphic) {
                continue;
            }
            // Numbered as the renderer orders what it draws: later in the tree is drawn later.
            const std::size_t drawn = sequence++;
            if (!graphic->Enabled() || !graphic->RaycastTarget()) {
                continue;
            }
            // A hidden picture lets the pointer through. The fill amount is not considered, so a
            // partly filled Image is hit over its whole rectangle.
            if (const auto* image = dynamic_cast<const Image*>(graphic); image && !image->PictureShown()) {
                continue;
            }
            const auto* rect = object.GetComponent<RectTransform>();
            if (rect && IsOnCanvas(object) && RectContains(*rect, windowPixel)) {
                hits.push_back({&object, graphic->GetSortingLayer(), graphic->SortingOrder(), drawn});
            }
        }
    });
    // Layer decides first, then order, then sequence. With equal layer and order, graphic 7 comes
    // before graphic 3. Sequence numbers are unique, so no two hits tie.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.layer, a.order, a.sequence) > std::tie(b.layer, b.order, b.sequence);
    });
    std::vector<GameObject*> objects;
    for (const Hit& hit : hits) {
        // An object with several graphics is listed once, at the place of its topmost one.
        if (std::find(objects.begin(), objects.end(), hit.object) == objects.end()) {
            objects.push_back(hit.object);
        }
    }
    return objects;
}

// Climbs from the topmost object to the first enabled handler that takes the pointer. A label on a
// button thus passes the press up to the button, while an element with no handler above it gives
// null.
PointerHandler* EventSystem::HandlerAt(Vec2 windowPixel) const
{
    const auto hits = RaycastAll(windowPixel);
    if (hits.empty()) {
        return nullptr;
    }
    // Only the topmost element counts: whatever it covers does not get the press.
    for (const GameObject* object = hits.front(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && component->IsActiveAndEnabled() && handler->TakesPointer()) {
                return handler;
            }
        }
    }
    return nullptr;
}

void EventSystem::PointerDown(const PointerEvent& event)
{
    // A new press replaces whatever was still held.
    m_pressed.clear();
    PointerHandler* handler = HandlerAt(event.position);
    auto* selectable = dynamic_cast<Selectable*>(handler);
    // A press on anything that cannot be selected leaves nothing selected.
    if (!selectable || !selectable->IsUsable()) {
        SetSelected(nullptr);
    }
    if (!handler) {
        return;
    }
    for (PointerHandler* each : HandlersWith(*handler)) {
        m_pressed.emplace_back(each);
    }
    // Works on a copy, because a handler may cause m_pressed to change while this loop runs. Each
    // entry is looked up again just before its call, as an earlier handler may have destroyed it.
    for (const auto& held : std::vector(m_pressed)) {
        if (PointerHandler* pressed = held.Get()) {
            pressed->OnPointerDown(event);
        }
    }
    // Selection comes after the handlers have run, so a control that its own press destroyed or
    // made unusable is not selected.
    if (selectable && !m_pressed.empty() && m_pressed.front().Get() && selectable->IsUsable()) {
        SetSelected(selectable);
    }
}

void EventSystem::PointerUp(const PointerEvent& event, bool click)
{
    // Empties m_pressed before any handler runs, so a release made from within a handler finds
    // nothing to release twice.
    const auto pressed = std::exchange(m_pressed, {});
    for (const auto& held : pressed) {
        if (PointerHandler* handler = held.Get()) {
            handler->OnPointerUp(event);
        }
    }
    PointerHandler* first = pressed.empty() ? nullptr : pressed.front().Get();
    // A click needs the release to land on the same leading handler as the press. It is looked up
    // after the OnPointerUp calls, so a handler hidden or covered by them gets no click.
    if (click && first && HandlerAt(event.position) == first) {
        for (const auto& held : pressed) {
            if (PointerHandler* handler = held.Get()) {
                handler->OnPointerClick(event);
            }
        }
    }
}

void EventSystem::UpdateSelected()
{
    // Asks only for active and enabled, not usable, so a handler must check for itself whether its
    // control may be used.
    if (const Selectable* selected = Selected(); selected && selected->IsActiveAndEnabled()) {
        for (SelectionHandler* handler : HandlersOn<SelectionHandler>(selected->GetGameObject())) {
            handler->OnUpdateSelected();
        }
    }
}

Selectable* EventSystem::Selected() const
{
    return m_selected.Get();
}

void EventSystem::SetSelected(Selectable* selectable)
{
    // A destroyed selection reads as null here, so it gets no deselection calls.
    Selectable* previous = m_selected.Get();
    if (previous == selectable) {
        return;
    }
    // The new selection is stored before anyone is told, so a handler that asks Selected during
    // OnDeselect gets the new one.
    m_selected = Held<Selectable>(selectable);
    if (previous) {
        previous->SetSelectedState(false);
        for (SelectionHandler* handler : HandlersOn<SelectionHandler>(previous->GetGameObject())) {
            handler->OnDeselect();
        }
    }
    if (selectable) {
        selectable->SetSelectedState(true);
    }
}

void EventSystem::RunClickHook() const
{
    if (m_clickHook) {
        m_clickHook();
    }
}

} // namespace engine
