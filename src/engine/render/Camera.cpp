// Orthographic cameras.
#include "engine/render/Camera.h"

#include "engine/render/WorldPose.h"

#include <algorithm>

namespace engine {

Vec2 CameraView::WorldToPixel(Vec2 world) const
{
    return {viewport.x + viewport.width * 0.5f + (world.x - center.x) * pixelsPerUnit,
            viewport.y + viewport.height * 0.5f - (world.y - center.y) * pixelsPerUnit};
}

Vec2 CameraView::PixelToWorld(Vec2 pixel) const
{
    return {center.x + (pixel.x - viewport.x - viewport.width * 0.5f) / pixelsPerUnit,
            center.y - (pixel.y - viewport.y - viewport.height * 0.5f) / pixelsPerUnit};
}

CameraView Camera::View(const Screen& screen) const
{
    CameraView view;
    view.viewport = m_viewport.value_or(screen.SafeArea());
    view.center = WorldPoseOf(GetGameObject()).position;
    // A zero or negative size would divide by zero; a tiny one still maps to something finite.
    view.pixelsPerUnit = view.viewport.height / (2.0f * std::max(m_orthographicSize, 1e-6f));
    return view;
}

} // namespace engine
