// Drawing a panel in nine pieces.
#include "engine/ui/Panel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Cut points of one axis: start, after the first border, before the second, end.
using Cuts = std::array<float, 4>;

// A box too small for both borders gives each its share of what there is.
Cuts Split(float start, float length, float first, float second)
{
    // Borders of 30 and 10 on a length of 20 shrink to 15 and 5, so both inner cuts meet at start
    // + 15. Without this the second cut would lie before the first and the middle piece would have
    // a negative width.
    const float both = first + second;
    if (both > length && both > 0.0f) {
        first *= length / both;
        second *= length / both;
    }
    return {start, start + first, start + length - second, start + length};
}

} // namespace

void Panel::Draw(Renderer& renderer, const CameraView& /*view*/)
{
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!m_texture || !rect) {
        return;
    }
    // The box is in window pixels with every scale and turn applied, while RectSize is in the
    // rectangle's own units. Their ratio below is therefore the scale at which the panel appears.
    const Rect box = rect->WindowBounds();
    const Vec2 size = rect->RectSize();
    if (box.width <= 0.0f || box.height <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    const float width = static_cast<float>(m_texture->Width());
    const float height = static_cast<float>(m_texture->Height());
    // The source cuts use the borders in the picture's own pixels, unscaled. Only the destination
    // cuts follow the rectangle's scale, so the same part of the picture lands in each corner at
    // whatever size.
    const Cuts sourceX = Split(0.0f, width, m_border.left, m_border.right);
    const Cuts sourceY = Split(0.0f, height, m_border.top, m_border.bottom);
    // A rectangle 100 units wide that covers 200 pixels gives 2, so a border of 12 is drawn 24
    // pixels wide. The size check above keeps this from dividing by zero.
    const float scaleX = box.width / size.x;
    const float scaleY = box.height / size.y;
    const Cuts destX = Split(box.x, box.width, m_border.left * scaleX, m_border.right * scaleX);
    const Cuts destY = Split(box.y, box.height, m_border.top * scaleY, m_border.bottom * scaleY);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                              sourceY[row + 1] - sourceY[row]};
            const Rect destination{destX[column], destY[row], destX[column + 1] - destX[column],
                                   destY[row + 1] - destY[row]};
            // A border of zero, or two borders that used up the whole length, leaves pieces
            // without area, and these are skipped. With no borders at all only the middle piece
            // remains, and it stretches the whole picture over the box.
            if (source.width <= 0.0f || source.height <= 0.0f || destination.width <= 0.0f ||
                destination.height <= 0.0f) {
                continue;
            }
            TextureDraw draw;
            draw.source = source;
            draw.destination = destination;
            draw.tint = m_color;
            renderer.DrawTexture(*m_texture, draw);
        }
    }
}

} // namespace engine
