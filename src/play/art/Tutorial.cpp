// The tutorial's pictures: the pointing finger, the swipe arrow under it and the tool tip's frame.
#include "play/art/ArtDesigns.h"

#include <algorithm>
#include <cmath>

namespace tarvo::art {

namespace {

const Color kSkin = engine::Rgb(0xF4C79B);
const Color kCream = engine::Rgb(0xFFF4D6);
const Color kArrow = engine::Rgb(0xFFE066);

} // namespace

void PaintFinger(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float u = std::min(w, h / 1.6f);
    const float line = std::max(1.0f, 0.045f * u);
    const float cx = 0.5f * w;
    // A fist in the lower part and the index finger pointing up out of it; the fingertip is the
    // picture's top centre, where the finger touches.
    const Shape finger = Shape::RoundedRect({cx - 0.17f * u, 0.02f * h, 0.34f * u, 0.62f * h}, 0.17f * u);
    const Shape fist = Shape::RoundedRect({cx - 0.36f * u, 0.46f * h, 0.74f * u, 0.5f * h}, 0.2f * u);
    const Shape thumb = Shape::Ellipse({cx - 0.38f * u, 0.62f * h}, {0.14f * u, 0.24f * u}, -0.5f);
    const Shape hand = finger.Union(fist).Union(thumb);
    painter.Fill(hand.Moved({0.05f * u, 0.05f * u}), Paint::Solid(Color{0, 0, 0, 0.3f}), Blend::Over, 0.08f * u);
    Solid(painter, hand, kSkin, line);
    // The folded fingers' creases and the fingernail.
    const Color crease = engine::WithAlpha(Ink(kSkin), 0.7f);
    for (int i = 1; i <= 2; ++i) {
        const float y = 0.46f * h + 0.5f * h * static_cast<float>(i) / 3.0f;
        painter.Fill(Shape::Segment({cx - 0.05f * u, y}, {cx + 0.3f * u, y}, line), Paint::Solid(crease));
    }
    painter.Fill(Shape::RoundedRect({cx - 0.1f * u, 0.05f * h, 0.2f * u, 0.12f * h}, 0.08f * u),
                 Paint::Solid(engine::Lighter(kSkin, 0.45f)), Blend::Atop);
    Gloss(painter, {cx - 0.05f * u, 0.25f * h}, 0.3f * u, 0.35f);
}

void PaintSwipeArrow(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float cy = 0.5f * h;
    const float head = std::min(0.5f * w, 0.9f * h);
    const float shaft = 0.32f * h;
    // One bar with a head at either end: left and right, the way the launcher turns.
    const Shape arrow = Shape::Polygon({{0.02f * w, cy},
                                        {0.02f * w + head, 0.05f * h},
                                        {0.02f * w + head, cy - 0.5f * shaft},
                                        {0.98f * w - head, cy - 0.5f * shaft},
                                        {0.98f * w - head, 0.05f * h},
                                        {0.98f * w, cy},
                                        {0.98f * w - head, 0.95f * h},
                                        {0.98f * w - head, cy + 0.5f * shaft},
                                        {0.02f * w + head, cy + 0.5f * shaft},
                                        {0.02f * w + head, 0.95f * h}});
    painter.Fill(arrow.Moved({0.0f, 0.06f * h}), Paint::Solid(Color{0, 0, 0, 0.3f}), Blend::Over, 0.08f * h);
    Solid(painter, arrow, kArrow, std::max(1.0f, 0.08f * h));
}

void PaintTipFrame(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float s = std::min(w, h);
    const float line = std::max(1.0f, 0.05f * s);
    // A cream card with a soft shadow, round corners and a dark edge, for a line of dark text.
    const Shape card = Shape::RoundedRect({0.04f * s, 0.04f * s, w - 0.1f * s, h - 0.12f * s}, 0.28f * s);
    painter.Fill(card.Moved({0.04f * s, 0.06f * s}), Paint::Solid(Color{0, 0, 0, 0.35f}), Blend::Over, 0.06f * s);
    painter.Fill(card, Paint::Linear({0, 0}, {0, h}, engine::Lighter(kCream, 0.3f), engine::Darker(kCream, 0.08f)));
    InkEdge(painter, card, engine::Rgb(0x7A4A24), line);
}

} // namespace tarvo::art
