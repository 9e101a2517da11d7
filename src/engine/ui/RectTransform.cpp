// Rectangles of the user interface: from anchors and pivot up through the parents to window pixels.
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// The result applies inner first and this map second, so the order matters. With a scale of 2 here
// and an inner offset of 5, the combined offset is 10 plus this map's own.
Affine2 Affine2::Then(const Affine2& inner) const
{
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Rect Canvas::PixelRect() const
{
    if (!m_screen) {
        return {};
    }
    return m_fullScreen
               ? Rect{0.0f, 0.0f, static_cast<float>(m_screen->Width()), static_cast<float>(m_screen->Height())}
               : m_screen->SafeArea();
}

Vec2 RectTransform::RectSize() const
{
    return Place().size;
}

// Fills the three outputs only when it returns true. For a parent rectangle it calls that one's
// Place, which calls this again, so the pair climbs the parents until a canvas or an object that
// frames nothing ends it.
bool RectTransform::ParentFrame(Vec2& size, Vec2& pivotOfParent, Affine2& toWindow) const
{
    const GameObject* parent = GetGameObject().Parent();
    if (!parent) {
        return false;
    }
    // The canvas is tested first, so an object with both a canvas and a rectangle acts as a canvas
    // and the climb ends there.
    if (const auto* canvas = parent->GetComponent<Canvas>()) {
        const Rect area = canvas->PixelRect();
        size = {area.width, area.height};
        // The map below puts the canvas origin at this centre and turns y over: on an area of 800
        // by 600 at (0, 0), the canvas point (0, 100) lands on window pixel (400, 200).
        pivotOfParent = {0.5f, 0.5f};
        // Canvas units are pixels with y up, origin at the safe area's centre.
        toWindow = {1.0f, 0.0f, 0.0f, -1.0f, area.x + area.width * 0.5f, area.y + area.height * 0.5f};
        return true;
    }
    if (const auto* rect = parent->GetComponent<RectTransform>()) {
        const Placement placement = rect->Place();
        size = placement.size;
        pivotOfParent = rect->pivot;
        toWindow = placement.toWindow;
        return true;
    }
    // Only a canvas or another rectangle frames a rectangle; elsewhere it is not laid out.
    return false;
}

RectTransform::Placement RectTransform::Place() const
{
    Vec2 parentSize;
    Vec2 parentPivot;
    Affine2 parentToWindow;
    const bool framed = ParentFrame(parentSize, parentPivot, parentToWindow);
    Placement placement;
    // Anchors at 0 and 1 with a sizeDelta of -20 in a parent 300 wide give 280, a margin shared by
    // the two sides. Equal anchors span nothing, so sizeDelta alone is the size.
    placement.size = {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
                      (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
    // Without a frame the map stays the identity that Affine2 starts with.
    if (!framed) {
        return placement;
    }
    // The anchors' reference point in the parent's own space (origin at the parent's pivot).
    const float minX = (anchorMin.x - parentPivot.x) * parentSize.x;
    const float minY = (anchorMin.y - parentPivot.y) * parentSize.y;
    const float maxX = (anchorMax.x - parentPivot.x) * parentSize.x;
    const float maxY = (anchorMax.y - parentPivot.y) * parentSize.y;
    // When the anchors are apart, the pivot picks the point between them. In a parent 200 wide
    // with its pivot at 0.5, anchors 0 and 1 lie at -100 and 100, and a pivot of 0.25 gives -50
    // before anchoredPosition is added.
    const Vec2 origin{minX + (maxX - minX) * pivot.x + anchoredPosition.x,
                      minY + (maxY - minY) * pivot.y + anchoredPosition.y};
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
    const float radians = rotationDegrees * kRadiansPerDegree;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // Tilt only shortens the height, with no perspective: at 60 degrees the rectangle shows half
    // as high.
    const float height = scale.y * std::cos(tiltDegrees * kRadiansPerDegree);
    // Scales along the rectangle's own axes, then turns, then moves the pivot to the origin found
    // above. Scaling after the turn would skew a turned rectangle with unequal scales.
    const Affine2 local{cs * scale.x, sn * scale.x, -sn * height, cs * height, origin.x, origin.y};
    placement.toWindow = parentToWindow.Then(local);
    return placement;
}

Affine2 RectTransform::ToWindow() const
{
    return Place().toWindow;
}

std::array<Vec2, 4> RectTransform::CornersOf(const Placement& placement) const
{
    const Vec2 size = placement.size;
    const Affine2& map = placement.toWindow;
    // The pivot is the zero point of the rectangle's own space, so a width of 200 with a pivot of
    // 0.25 runs from -50 to 150.
    const float left = -pivot.x * size.x;
    const float bottom = -pivot.y * size.y;
    return {map.Apply({left, bottom}), map.Apply({left + size.x, bottom}), map.Apply({left + size.x, bottom + size.y}),
            map.Apply({left, bottom + size.y})};
}

std::array<Vec2, 4> RectTransform::WindowCorners() const
{
    return CornersOf(Place());
}

Rect RectTransform::WindowBounds() const
{
    const auto corners = WindowCorners();
    float left = corners[0].x;
    float right = corners[0].x;
    float top = corners[0].y;
    float bottom = corners[0].y;
    // No corner can be taken for the leftmost or topmost one, since a turn or a negative scale
    // changes their order. A square of 100 turned by 45 degrees gets a box about 141 wide.
    for (const Vec2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {left, top, right - left, bottom - top};
}

} // namespace engine
