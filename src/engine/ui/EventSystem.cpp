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

namespace engine {

EventSystem* EventSystem::Of(Scene& scene)
{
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
    const Engine* engine = GetScene().GetEngine();
    if (engine && engine->input) {
        Process(*engine->input);
    }
}

void EventSystem::Process(const Input& input)
{
    for (const Touch& touch : input.Touches()) {
        if (touch.fingerId != 0) {
            continue;
        }
        const PointerEvent event{touch.position};
        switch (touch.phase) {
        case TouchPhase::Began:
            PointerDown(event);
            break;
        case TouchPhase::Moved:
            if (PointerHandler* pressed = m_pressed.Get()) {
                pressed->OnDrag(event);
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            PointerUp(event, touch.phase == TouchPhase::Ended);
            break;
        case TouchPhase::Stationary:
            break;
        }
    }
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
        case key::Space:
            Submit();
            break;
        default:
            break;
        }
    }
}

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
            if (const auto* image = dynamic_cast<const Image*>(graphic); image && !image->PictureShown()) {
                continue;
            }
            const auto* rect = object.GetComponent<RectTransform>();
            if (rect && IsOnCanvas(object) && RectContains(*rect, windowPixel)) {
                hits.push_back({&object, graphic->GetSortingLayer(), graphic->SortingOrder(), drawn});
            }
        }
    });
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.layer, a.order, a.sequence) > std::tie(b.layer, b.order, b.sequence);
    });
    std::vector<GameObject*> objects;
    for (const Hit& hit : hits) {
        if (std::find(objects.begin(), objects.end(), hit.object) == objects.end()) {
            objects.push_back(hit.object);
        }
    }
    return objects;
}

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
    PointerHandler* handler = HandlerAt(event.position);
    m_pressed = Held<PointerHandler>(handler);
    auto* selectable = dynamic_cast<Selectable*>(handler);
    // A press on anything that cannot be selected leaves nothing selected.
    if (!selectable || !selectable->IsUsable()) {
        SetSelected(nullptr);
    }
    if (!handler) {
        return;
    }
    handler->OnPointerDown(event);
    if (selectable && m_pressed.Get() && selectable->IsUsable()) {
        SetSelected(selectable);
    }
}

void EventSystem::PointerUp(const PointerEvent& event, bool click)
{
    PointerHandler* pressed = m_pressed.Get();
    m_pressed = {};
    if (!pressed) {
        return;
    }
    pressed->OnPointerUp(event);
    if (click && HandlerAt(event.position) == pressed) {
        pressed->OnPointerClick(event);
    }
}

Selectable* EventSystem::Selected() const
{
    return m_selected.Get();
}

void EventSystem::SetSelected(Selectable* selectable)
{
    Selectable* previous = m_selected.Get();
    if (previous == selectable) {
        return;
    }
    m_selected = Held<Selectable>(selectable);
    if (previous) {
        previous->SetSelectedState(false);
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
