// Keyboard selection: the arrow keys move to the nearest control that way; Return presses it.
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Gives the middle of the control's window bounds, the point that arrow-key distances are measured
// between. A box at x 10 with width 40 has its centre at x 30. Without a RectTransform there is no
// centre.
std::optional<Vec2> CentreOf(const Selectable& selectable)
{
    const auto* rect = selectable.GetGameObject().GetComponent<RectTransform>();
    if (!rect) {
        return std::nullopt;
    }
    const Rect box = rect->WindowBounds();
    return Vec2{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
}

// The arrow's way in window pixels (y down).
Vec2 WayOf(MoveDirection direction)
{
    switch (direction) {
    case MoveDirection::Left:
        return {-1.0f, 0.0f};
    case MoveDirection::Up:
        return {0.0f, -1.0f};
    case MoveDirection::Right:
        return {1.0f, 0.0f};
    case MoveDirection::Down:
        return {0.0f, 1.0f};
    }
    // A value outside the enumeration gives no way at all; every candidate then scores as not
    // ahead and the selection stays.
    return {};
}

} // namespace

// Lists the controls in tree order, which Navigate relies on for its first pick and for ties.
std::vector<Selectable*> EventSystem::Candidates(const Selectable* except) const
{
    std::vector<Selectable*> found;
    GetScene().ForEachObject([&](GameObject& object) {
        if (object.DestroyPending() || !IsOnCanvas(object)) {
            return;
        }
        for (const auto& component : object.Components()) {
            auto* selectable = dynamic_cast<Selectable*>(component.get());
            if (selectable && selectable != except && selectable->IsUsable() && selectable->Navigable()) {
                found.push_back(selectable);
            }
        }
    });
    return found;
}

void EventSystem::Navigate(MoveDirection direction)
{
    Selectable* current = Selected();
    // A selected control that can no longer be used counts as no selection, so the key picks the
    // first candidate.
    if (current && !current->IsUsable()) {
        current = nullptr;
    }
    // The control is offered the key first; true means it used it and the selection stays.
    if (current && current->OnMove(direction)) {
        return;
    }
    const auto candidates = Candidates(current);
    if (candidates.empty()) {
        return;
    }
    const auto from = current ? CentreOf(*current) : std::nullopt;
    if (!from) {
        SetSelected(candidates.front());
        return;
    }
    // Favour what lies straight that way and near: the cosine of the angle off the arrow's way
    // divided by the distance.
    const Vec2 way = WayOf(direction);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* candidate : candidates) {
        const auto to = CentreOf(*candidate);
        if (!to) {
            continue;
        }
        const Vec2 delta{to->x - from->x, to->y - from->y};
        const float along = delta.x * way.x + delta.y * way.y;
        // Skips what lies behind or exactly sideways. It also drops a candidate with the same
        // centre, which would make the division below zero by zero.
        if (along <= 0.0f) {
            continue;
        }
        // With the right arrow, a control at (100, 0) scores 100 / 10000 = 0.01 and one at (60,
        // 80) scores 0.006, so the straight one wins. One at (30, 40) scores 0.012 and beats both
        // by being near.
        const float score = along / (delta.x * delta.x + delta.y * delta.y);
        // On equal scores the earlier control in the tree is kept.
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    if (best) {
        SetSelected(best);
    }
}

void EventSystem::Submit()
{
    if (Selectable* current = Selected(); current && current->IsUsable()) {
        current->OnSubmit();
    }
}

} // namespace engine
