// Drawing user-interface pictures: one texture copy (turned with its rectangle) or a tiled run.
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

// Measuring along an edge gives the true side length even when the rectangle is turned.
float Length(Vec2 from, Vec2 to)
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

} // namespace

void Image::SetFillAmount(float fill)
{
    // Draw multiplies widths by this value, so it is kept within 0 to 1.
    m_fill = std::clamp(fill, 0.0f, 1.0f);
}

Vec2 Image::PixelSize() const
{
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) {
        return {};
    }
    const auto corners = rect->WindowCorners();
    return {Length(corners[0], corners[1]), Length(corners[0], corners[3])};
}

const std::shared_ptr<Texture>& Image::GetTexture() const
{
    if (m_paint) {
        // The painter is cleared before it is called, so it runs once even if it returns no
        // texture.
        m_texture = std::exchange(m_paint, nullptr)();
    }
    return m_texture;
}

void Image::Draw(Renderer& renderer, const CameraView& /*view*/)
{
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    // GetTexture comes last so that a hidden or empty picture is not painted early. After it,
    // m_texture is known to be set.
    if (!rect || !m_pictureShown || m_fill <= 0.0f || !GetTexture()) {
        return;
    }
    const RectTransform::Placement placement = rect->Place();
    const auto corners = rect->CornersOf(placement);
    const float width = Length(corners[0], corners[1]);
    const float height = Length(corners[0], corners[3]);
    // The bottom edge's direction on screen (y down) is the picture's clockwise turn.
    const float angle = std::atan2(corners[1].y - corners[0].y, corners[1].x - corners[0].x) * 180.0f /
                        std::numbers::pi_v<float>;
    const Vec2 pivot = placement.toWindow.Apply({0.0f, 0.0f});

    TextureDraw draw;
    // The rectangle's pivot counts y upwards and the draw counts it downwards: pivot y 0.25 at
    // height 40 becomes 30 from the top.
    draw.pivot = {rect->pivot.x * width, (1.0f - rect->pivot.y) * height};
    // Only the width shrinks with the fill. The pivot still uses the full width, so the left edge
    // stays put.
    draw.destination = {pivot.x - draw.pivot.x, pivot.y - draw.pivot.y, width * m_fill, height};
    if (m_fill < 1.0f) {
        // At least one texel: a one-pixel picture stretched over the filled part.
        draw.source = Rect{0.0f, 0.0f, std::max(1.0f, static_cast<float>(m_texture->Width()) * m_fill),
                           static_cast<float>(m_texture->Height())};
    }
    // Drops the tiny angles that rounding leaves on an unturned picture.
    draw.angleDegrees = std::abs(angle) < 0.01f ? 0.0f : angle;
    draw.tint = m_color;
    renderer.DrawTexture(*m_texture, draw);
}

void RawImage::Draw(Renderer& renderer, const CameraView& /*view*/)
{
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!m_texture || !rect) {
        return;
    }
    // Draws into the upright window bounds, so no turn is passed on.
    renderer.DrawTiled(*m_texture, rect->WindowBounds(), m_uv, m_color);
}

} // namespace engine
