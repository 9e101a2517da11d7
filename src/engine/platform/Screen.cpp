// The screen and device profile.
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {

// Insets wider than the screen give an empty area, never a negative one. 1280 wide with insets of
// 40 left and right gives x 40 and width 1200; a minimised window gives width 0.
Rect Screen::SafeArea() const
{
    const float width = std::max(0.0f, static_cast<float>(m_width) - m_insetLeft - m_insetRight);
    const float height = std::max(0.0f, static_cast<float>(m_height) - m_insetTop - m_insetBottom);
    return {m_insetLeft, m_insetTop, width, height};
}

void Screen::SetSize(int width, int height)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
}

void Screen::SetInsets(float left, float top, float right, float bottom)
{
    m_insetLeft = std::max(0.0f, left);
    m_insetTop = std::max(0.0f, top);
    m_insetRight = std::max(0.0f, right);
    m_insetBottom = std::max(0.0f, bottom);
}

} // namespace engine
