// Sprites: from the object's world pose to one texture copy (or a tiled run of them).
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldPose.h"

#include <cmath>

namespace engine {

// Places the sprite from its object's world pose and hands it to the renderer, either as a turned
// and flipped copy or as a tiled run. Size and pivot are worked out in pixels first, because both
// ways share the same destination.
void SpriteRenderer::Draw(Renderer& renderer, const CameraView& view)
{
    if (!m_texture) {
        return;
    }
    const Rect source = m_source.value_or(
        Rect{0.0f, 0.0f, static_cast<float>(m_texture->Width()), static_cast<float>(m_texture->Height())});
    const WorldPose pose = WorldPoseOf(GetGameObject());
    const Vec2 size = m_size.value_or(Vec2{source.width / view.pixelsPerUnit, source.height / view.pixelsPerUnit});
    const float width = size.x * std::abs(pose.scale.x) * view.pixelsPerUnit;
    const float height = size.y * std::abs(pose.scale.y) * view.pixelsPerUnit;
    const Vec2 anchor = view.WorldToPixel(pose.position);

    TextureDraw draw;
    // Screen rows grow downwards, so the pivot's height is turned over: a pivot y of 0.25 on a
    // sprite 40 pixels tall lies 30 pixels below its top.
    draw.pivot = {m_pivot.x * width, (1.0f - m_pivot.y) * height};
    draw.destination = {anchor.x - draw.pivot.x, anchor.y - draw.pivot.y, width, height};
    draw.tint = m_color;

    const bool tiled = m_uvRect.x != 0.0f || m_uvRect.y != 0.0f || m_uvRect.width != 1.0f || m_uvRect.height != 1.0f;
    if (tiled) {
        renderer.DrawTiled(*m_texture, draw.destination, m_uvRect, m_color);
        return;
    }
    draw.source = m_source;
    draw.angleDegrees = -pose.rotationDegrees; // counter-clockwise in the world is clockwise on screen
    // A negative scale mirrors the picture, so together with a set flip the two cancel out.
    draw.flipX = m_flipX != (pose.scale.x < 0.0f);
    draw.flipY = m_flipY != (pose.scale.y < 0.0f);
    renderer.DrawTexture(*m_texture, draw);
}

} // namespace engine
