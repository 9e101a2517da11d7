// World text: the font size in pixels follows the camera, so the text is made at its drawn size.
#include "engine/render/TextRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldPose.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TextRenderer::Draw(Renderer& renderer, const CameraView& view)
{
    if (m_text.empty()) {
        return;
    }
    const WorldPose pose = WorldPoseOf(GetGameObject());
    const float size = m_fontSize * std::abs(pose.scale.y) * view.pixelsPerUnit;
    if (!(size >= 0.5f)) {
        return;
    }
    // The renderer caps sizes; capping here first keeps the conversion defined.
    const int pixelSize = static_cast<int>(std::lround(std::min(size, 4096.0f)));
    const TextStyle style{pixelSize, m_bold, m_color, m_align};
    const Vec2 box = renderer.MeasureText(m_text, style);
    const Vec2 anchor = view.WorldToPixel(pose.position);
    renderer.DrawText(m_text, {anchor.x - m_pivot.x * box.x, anchor.y - (1.0f - m_pivot.y) * box.y}, style);
}

} // namespace engine
