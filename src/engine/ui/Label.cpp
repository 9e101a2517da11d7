// Drawing user-interface text inside its rectangle.
#include "engine/ui/Label.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sizes beyond this are capped (the renderer caps them too).
constexpr float kLargestSize = 1024.0f;

} // namespace

void Label::Draw(Renderer& renderer, const CameraView& /*view*/)
{
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (m_text.empty() || !rect) {
        return;
    }
    const Rect box = rect->WindowBounds();
    float size = m_fontSize;
    if (size <= 0.0f) {
        // Font sizes run a little larger than the line they fill.
        size = box.height / 1.2f;
        if (!(size >= 1.0f)) {
            return;
        }
        const TextStyle probe{static_cast<int>(std::lround(std::min(size, kLargestSize))), m_bold, m_color, m_align};
        const Vec2 measured = renderer.MeasureText(m_text, probe);
        // Smaller still when it is too wide, or when its lines are too many for the height.
        float fit = 1.0f;
        if (measured.x > box.width && measured.x > 0.0f) {
            fit = box.width / measured.x;
        }
        if (m_text.find('\n') != std::string::npos && measured.y > box.height && measured.y > 0.0f) {
            fit = std::min(fit, box.height / measured.y);
        }
        size *= fit;
    }
    if (!(size >= 1.0f)) {
        return;
    }
    TextStyle style{static_cast<int>(std::lround(std::min(size, kLargestSize))), m_bold, m_color, m_align};
    const Vec2 measured = renderer.MeasureText(m_text, style);
    float x = box.x;
    if (m_align == TextAlign::Center) {
        x = box.x + (box.width - measured.x) * 0.5f;
    } else if (m_align == TextAlign::Right) {
        x = box.x + box.width - measured.x;
    }
    const Vec2 at{x, box.y + (box.height - measured.y) * 0.5f};
    if (m_shadow > 0.0f) {
        TextStyle shadow = style;
        shadow.color = {0.0f, 0.0f, 0.0f, 0.6f * m_color.a};
        renderer.DrawText(m_text, {at.x + m_shadow, at.y + m_shadow}, shadow);
    }
    renderer.DrawText(m_text, at, style);
}

} // namespace engine
