// The house style: ink outlines, shaded balls, glossy highlights, wood grain.
#include "play/art/ArtDesigns.h"

#include <algorithm>
#include <cmath>

namespace tarvo::art {

// Derives an outline colour from the fill it surrounds: strongly darkened, then mixed half and
// half with a fixed violet-black, so outlines keep a hint of the base hue yet look related. Ball
// and InkEdge lay it down, and Solid and Wood get it through InkEdge. The helpers here size
// everything as fractions of a radius or of a shape's bounds, with y growing downwards and the
// light coming from above, and floor thin widths at one pixel so small images keep their lines.
Color Ink(Color base)
{
    return engine::Mix(engine::Darker(base, 0.75f), Color{0.08f, 0.06f, 0.12f, 1.0f}, 0.5f);
}

// For base channels from 0 to 1 the result stays in range, the largest value being 0.66. The small
// red and blue offsets keep black from going fully dark: it becomes (0.04, 0, 0.06).
Color Shade(Color base)
{
    // Green fades fastest, so shadows stay saturated and yellows turn amber instead of olive.
    return {0.55f * base.r + 0.04f, 0.42f * base.g, 0.6f * base.b + 0.06f, base.a};
}

// Radius 50 gives 4 pixels; from 12.5 down the one-pixel floor takes over.
float OutlineWidth(float radius)
{
    return std::max(1.0f, radius * 0.08f);
}

void Gloss(engine::Painter& painter, Vec2 centre, float radius, float strength)
{
    // The ellipse's centre lies 0.57 radii out, and its long half-axis of 0.30 still leaves it
    // inside the circle.
    const Vec2 spot{centre.x - 0.36f * radius, centre.y - 0.44f * radius};
    painter.Fill(Shape::Ellipse(spot, {0.30f * radius, 0.17f * radius}, -0.6f),
                 Paint::Radial(spot, 0.32f * radius, Color{1, 1, 1, strength}, Color{1, 1, 1, 0.15f * strength}),
                 Blend::Atop, std::max(1.0f, radius * 0.05f));
    const Vec2 dot{centre.x - 0.12f * radius, centre.y - 0.62f * radius};
    painter.Fill(Shape::Circle(dot, 0.06f * radius), Paint::Solid(Color{1, 1, 1, 0.8f * strength}), Blend::Atop);
}

void Ball(engine::Painter& painter, Vec2 centre, float radius, Color base)
{
    const float outline = OutlineWidth(radius);
    // Paint order matters: soft shadow, full ink disc, then a body smaller by the outline. The ink
    // left uncovered is the outline, so at radius 50 it fills 46 to 50 and adds nothing to the
    // radius.
    painter.Fill(Shape::Circle({centre.x + 0.04f * radius, centre.y + 0.08f * radius}, radius),
                 Paint::Solid(Color{0, 0, 0, 0.25f}), Blend::Over, std::max(1.0f, radius * 0.12f));
    painter.Fill(Shape::Circle(centre, radius), Paint::Solid(Ink(base)));
    const Vec2 light{centre.x - 0.35f * radius, centre.y - 0.4f * radius};
    painter.Fill(Shape::Circle(centre, radius - outline),
                 Paint::Radial(light, 1.55f * radius, engine::Lighter(base, 0.2f), Shade(base), 0.4f * radius));
    // Light bouncing back from below keeps the lower edge from going flat.
    painter.Fill(Shape::Circle(centre, radius - outline)
                     .Subtract(Shape::Circle({centre.x - 0.08f * radius, centre.y - 0.1f * radius}, radius - outline)),
                 Paint::Solid(engine::WithAlpha(engine::Lighter(base, 0.3f), 0.35f)), Blend::Atop,
                 std::max(1.0f, radius * 0.08f));
    Gloss(painter, centre, radius, 0.85f);
}

void Solid(engine::Painter& painter, const Shape& shape, Color base, float outline)
{
    const engine::Rect& b = shape.Bounds();
    painter.Fill(shape, Paint::Linear({b.x, b.y}, {b.x + 0.3f * b.width, b.y + b.height}, engine::Lighter(base, 0.3f),
                                      engine::Darker(base, 0.3f)));
    // The edge goes on after the gradient, which would otherwise cover it.
    InkEdge(painter, shape, base, outline);
}

void InkEdge(engine::Painter& painter, const Shape& shape, Color base, float outline)
{
    // A band just inside the edge: the outline costs no second pass over the whole shape.
    painter.Fill(shape.Grown(-0.5f * outline).Outline(outline), Paint::Solid(Ink(base)));
}

void Wood(engine::Painter& painter, const Shape& shape, Color base, float outline, unsigned seed)
{
    const engine::Rect& b = shape.Bounds();
    const Shape inside = shape.Grown(-outline);
    painter.Fill(shape, Paint::Linear({b.x, b.y}, {b.x, b.y + b.height}, engine::Lighter(base, 0.18f),
                                      engine::Darker(base, 0.22f)));
    InkEdge(painter, shape, base, outline);
    // Grain: long thin streaks along the plank's length, a little wavy, clipped to the wood.
    const bool upright = b.height > b.width;
    const float length = upright ? b.height : b.width;
    const float breadth = upright ? b.width : b.height;
    const auto at = [&](float along, float across) {
        return upright ? Vec2{b.x + across, b.y + along} : Vec2{b.x + along, b.y + across};
    };
    const float thickness = std::max(1.0f, breadth * 0.025f);
    // Breadth 100 gives thickness 2.5 and 10 streaks; breadth 8 gives 2, raised to 3.
    const int streaks = std::clamp(static_cast<int>(breadth / (4.0f * thickness)), 3, 14);
    const Color grain = engine::WithAlpha(engine::Darker(base, 0.45f), 0.4f);
    for (int i = 0; i < streaks; ++i) {
        const auto n = static_cast<unsigned>(i);
        // A streak keeps to its own lane, moved by at most 0.3 of a lane either way. The index
        // steps of 40 below exceed the cap of 14 streaks, so no two draws use the same Noise
        // index.
        const float across = breadth * (static_cast<float>(i) + 0.5f + 0.6f * (Noise(seed, n) - 0.5f)) / streaks;
        const float start = length * 0.6f * Noise(seed, n + 40);
        const float end = std::min(length, start + length * (0.3f + 0.6f * Noise(seed, n + 80)));
        const float wave = breadth * 0.02f * (Noise(seed, n + 120) - 0.5f);
        const Shape streak =
            Shape::Polyline({at(start, across), at(0.5f * (start + end), across + wave), at(end, across - wave)},
                            thickness)
                .Intersect(inside);
        painter.Fill(streak, Paint::Solid(grain), Blend::Atop);
    }
    // A knot on longer planks.
    if (length > 2.5f * breadth) {
        const Vec2 knot = at(length * (0.2f + 0.6f * Noise(seed, 200)), breadth * 0.5f);
        const float r = breadth * 0.12f;
        const Vec2 radii = upright ? Vec2{r, 2.2f * r} : Vec2{2.2f * r, r};
        painter.Fill(Shape::Ellipse(knot, radii).Outline(thickness),
                     Paint::Solid(engine::WithAlpha(engine::Darker(base, 0.5f), 0.45f)), Blend::Atop);
        painter.Fill(Shape::Ellipse(knot, {0.45f * radii.x, 0.45f * radii.y}),
                     Paint::Solid(engine::WithAlpha(engine::Darker(base, 0.55f), 0.6f)), Blend::Atop);
    }
    // Lit top edge, shaded bottom edge; thin strips keep the work to a few rows.
    const engine::Rect& in = inside.Bounds();
    painter.Fill(Shape::RoundedRect({in.x, in.y, in.width, outline}, 0).Intersect(inside),
                 Paint::Solid(engine::WithAlpha(engine::Lighter(base, 0.5f), 0.6f)), Blend::Atop);
    painter.Fill(Shape::RoundedRect({in.x, in.y + in.height - outline, in.width, outline}, 0).Intersect(inside),
                 Paint::Solid(engine::WithAlpha(engine::Darker(base, 0.5f), 0.6f)), Blend::Atop);
}

void FillWrapped(engine::Painter& painter, const Shape& shape, const Paint& paint, Blend blend, float feather)
{
    const float w = static_cast<float>(painter.Width());
    const float h = static_cast<float>(painter.Height());
    const engine::Rect& b = shape.Bounds();
    // In an image 100 wide, a shape from 90 to 110 is painted as it is and again moved by -100,
    // covering -10 to 10, which closes the seam. Only one step each way is tried, so a shape must
    // not reach further out than one image size.
    for (float dy : {-h, 0.0f, h}) {
        for (float dx : {-w, 0.0f, w}) {
            // Only the copies that reach into the image are painted.
            if (b.x + dx < w + feather && b.x + b.width + dx > -feather && b.y + dy < h + feather &&
                b.y + b.height + dy > -feather) {
                engine::Paint moved = paint;
                // The gradient's points must move with the shape, or a copy would show a different
                // part of the gradient.
                moved.start = {paint.start.x + dx, paint.start.y + dy};
                moved.end = {paint.end.x + dx, paint.end.y + dy};
                painter.Fill(shape.Moved({dx, dy}), moved, blend, feather);
            }
        }
    }
}

float Noise(unsigned seed, unsigned index)
{
    // Unsigned overflow wraps by definition, and the shifts bring high bits down, which
    // multiplication alone can't do. The same seed and index always give the same value, so a
    // repaint looks identical.
    unsigned v = seed * 0x9E3779B9u ^ (index + 0x7F4A7C15u) * 0x85EBCA6Bu;
    v ^= v >> 16;
    v *= 0x7FEB352Du;
    v ^= v >> 15;
    v *= 0x846CA68Bu;
    v ^= v >> 16;
    // 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(v & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

} // namespace tarvo::art
