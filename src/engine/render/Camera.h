// An orthographic camera: its object's position is the centre of the view; it maps world units
// (y up) to the pixels (y down) of its viewport.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

#include <cstdint>
#include <optional>

namespace engine {

// What a camera shows for one frame: pixels = viewport centre + (world - centre) * pixelsPerUnit,
// with y flipped.
struct CameraView {
    Rect viewport;
    Vec2 center;
    float pixelsPerUnit = 1.0f;

    Vec2 WorldToPixel(Vec2 world) const;
    Vec2 PixelToWorld(Vec2 pixel) const;
};

class Camera final : public Component {
public:
    // Half the view's height, in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float halfHeight) { m_orthographicSize = halfHeight; }

    // The viewport in window pixels; without one the camera covers the screen's safe area.
    const std::optional<Rect>& Viewport() const { return m_viewport; }
    void SetViewport(std::optional<Rect> viewport) { m_viewport = viewport; }

    // Cameras draw in increasing depth, later ones over earlier ones.
    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    // The render groups (bits) this camera draws; all of them by default.
    std::uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_cullingMask = mask; }

    CameraView View(const Screen& screen) const;

    const Camera* AsCamera() const override { return this; }

private:
    float m_orthographicSize = 5.0f;
    std::optional<Rect> m_viewport;
    int m_depth = 0;
    std::uint32_t m_cullingMask = ~std::uint32_t{0};
};

} // namespace engine
