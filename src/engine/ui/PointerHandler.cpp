// Where a window pixel falls inside a user-interface rectangle.
#include "engine/ui/PointerHandler.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

std::optional<Vec2> RectPoint(const RectTransform& rect, Vec2 windowPixel)
{
    const Affine2 map = rect.ToWindow();
    // The determinant is the factor by which the map scales areas. A scale of zero on one axis
    // makes it zero, and the division below would then have no meaning.
    const float det = map.a * map.d - map.b * map.c;
    if (std::abs(det) < 1e-9f) {
        return std::nullopt;
    }
    const float dx = windowPixel.x - map.tx;
    const float dy = windowPixel.y - map.ty;
    // The inverse map gives a point measured from the pivot, and the return moves it to the bottom
    // left corner: at pivot 0.5 and width 100, a local x of 0 becomes 50.
    const Vec2 local{(map.d * dx - map.c * dy) / det, (map.a * dy - map.b * dx) / det};
    const Vec2 size = rect.RectSize();
    return Vec2{local.x + rect.pivot.x * size.x, local.y + rect.pivot.y * size.y};
}

bool RectContains(const RectTransform& rect, Vec2 windowPixel)
{
    const auto point = RectPoint(rect, windowPixel);
    if (!point) {
        return false;
    }
    const Vec2 size = rect.RectSize();
    return point->x >= 0.0f && point->y >= 0.0f && point->x <= size.x && point->y <= size.y;
}

bool IsOnCanvas(const GameObject& object)
{
    // The canvas is looked for before the rectangle, so a canvas object needs no rectangle of its
    // own. The object itself does not count as laid out when it carries the canvas.
    for (const GameObject* each = &object; each; each = each->Parent()) {
        if (each->GetComponent<Canvas>()) {
            return each != &object;
        }
        if (!each->GetComponent<RectTransform>()) {
            return false;
        }
    }
    return false;
}

} // namespace engine
