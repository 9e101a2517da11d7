// User-interface rectangles: anchors, pivot, size, anchored position, scale and rotation on a
// canvas that covers the screen's safe area one pixel to one unit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

#include <array>

namespace engine {

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 Then(const Affine2& inner) const;
};

// The root of a user interface: its rectangle is the screen's safe area (or the whole screen),
// origin at the centre, y up.
class Canvas final : public Component {
public:
    // The screen must outlive the canvas; without one the canvas is empty.
    void SetScreen(const Screen* screen) { m_screen = screen; }
    const Screen* GetScreen() const { return m_screen; }
    // Covers the whole screen, margins outside the safe area included.
    void SetCoversFullScreen(bool full) { m_fullScreen = full; }
    // The canvas in window pixels (origin top left, y down).
    Rect PixelRect() const;

private:
    const Screen* m_screen = nullptr;
    bool m_fullScreen = false;
};

class RectTransform final : public Component {
public:
    // Anchors and pivot are fractions of the parent's rectangle and of this one, (0, 0) bottom left.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // The size beyond what the anchors span, in canvas pixels.
    Vec2 sizeDelta{100.0f, 100.0f};
    // The pivot's offset from the anchors' reference point, in canvas pixels.
    Vec2 anchoredPosition;
    Vec2 scale{1.0f, 1.0f};
    float rotationDegrees = 0.0f; // counter-clockwise
    // About the rectangle's horizontal axis, away from the viewer: the height is seen
    // foreshortened (a finger tapping on the glass).
    float tiltDegrees = 0.0f;

    // Anchors and pivot at the same point of parent and rectangle: (0, 1) top left, (0.5, 0.5) centre.
    void SetAnchorsAndPivot(Vec2 point)
    {
        anchorMin = point;
        anchorMax = point;
        pivot = point;
    }
    // The rectangle's size in its own units (anchors' span plus sizeDelta).
    Vec2 RectSize() const;
    // The size and the map from the rectangle's own space to window pixels, found together in
    // one pass up the parents.
    struct Placement {
        Vec2 size;
        Affine2 toWindow;
    };
    Placement Place() const;
    // The four corners of a placement in window pixels, as WindowCorners gives them.
    std::array<Vec2, 4> CornersOf(const Placement& placement) const;
    // From this rectangle's own space (origin at the pivot) to window pixels (y down).
    Affine2 ToWindow() const;
    // The four corners in window pixels: bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> WindowCorners() const;
    // The axis-aligned box around the corners, in window pixels.
    Rect WindowBounds() const;

private:
    // The parent's rectangle size and its map to window pixels (a canvas: the safe area).
    bool ParentFrame(Vec2& size, Vec2& pivotOfParent, Affine2& toWindow) const;
};

} // namespace engine
