// The wooden pieces of the interface: the top bar with its danger slot, round buttons, popup panels.
#include "play/art/ArtDesigns.h"

#include "play/art/ArtLibrary.h"

#include <algorithm>
#include <cmath>

namespace tarvo::art {

namespace {

const Color kWood = engine::Rgb(0xB9783F);
const Color kDarkWood = engine::Rgb(0x7A4A24);
const Color kLightWood = engine::Rgb(0xE2B277);

void Nail(engine::Painter& painter, Vec2 at, float radius)
{
    // The shadow falls to the lower right and the highlight sits to the upper left, matching the
    // light on the other pieces. It must be painted before the head, which covers most of it.
    painter.Fill(Shape::Circle({at.x + 0.3f * radius, at.y + 0.4f * radius}, radius),
                 Paint::Solid(Color{0, 0, 0, 0.35f}));
    painter.Fill(Shape::Circle(at, radius), Paint::Radial({at.x - 0.4f * radius, at.y - 0.4f * radius}, 1.4f * radius,
                                                          engine::Rgb(0xE8E4DC), engine::Rgb(0x5C5650)));
}

// Planks laid side by side across a rectangle, each with its own grain.
void Planks(engine::Painter& painter, engine::Rect area, int count, float corner, float line, unsigned seed)
{
    // The planks are stacked from top to bottom at full width. The count is a divisor, so callers
    // clamp it to at least one.
    const float plankH = area.height / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const auto n = static_cast<unsigned>(i);
        // Even planks lean towards the light wood and odd ones towards the dark, so neighbours
        // stay distinct whatever the noise adds.
        const Color tone = engine::Mix(kWood, i % 2 == 0 ? kLightWood : kDarkWood, 0.15f + 0.2f * Noise(seed, n));
        // A plank's grain seed is the base seed plus its index. The bases 17 and 51 with at most 6
        // and 8 planks use 17 to 22 and 51 to 58, so no two planks share a seed; keep such gaps
        // when adding another caller.
        Wood(painter, Shape::RoundedRect({area.x, area.y + plankH * static_cast<float>(i), area.width, plankH}, corner),
             tone, line, seed + n);
    }
}

} // namespace

void PaintTopBar(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    // The bar scales with its width, whatever its height.
    const float u = w / kTopBarReferenceWidth;
    const float line = std::max(1.0f, 4.0f * u);
    // The cap of a quarter of the height leaves at least half of a very flat bar for the planks.
    // At the reference width a height of 60 gives a border of 15 rather than 18.
    const float border = std::min(18.0f * u, 0.25f * h);
    // A frame of dark beams around planks, nailed at the ends.
    const Shape outer = Shape::RoundedRect({0, 0, w, h}, std::min(26.0f * u, 0.4f * h));
    const engine::Rect inner{border, border, w - 2.0f * border, h - 2.0f * border};
    // Only the frame shows around the planks, so only the frame is painted under them.
    Wood(painter, outer.Subtract(Shape::RoundedRect(inner, 0).Grown(-line)), kDarkWood, 2.0f * line, 91);
    // Aims at planks about 60 units high. At the reference width a height of 200 leaves 164
    // inside, which rounds to 3 planks of about 55. A flat bar could round to zero, which the
    // lower limit prevents.
    const int planks = std::clamp(static_cast<int>(std::lround(inner.height / (60.0f * u))), 1, 6);
    Planks(painter, inner, planks, 10.0f * u, line, 17);
    for (float x : {inner.x + 14.0f * u, inner.x + inner.width - 14.0f * u}) {
        for (int i = 0; i < planks; ++i) {
            // The half step puts each nail at the middle of its plank's height; this holds only
            // while Planks divides the same rectangle by the same count.
            Nail(painter, {x, inner.y + inner.height * (static_cast<float>(i) + 0.5f) / static_cast<float>(planks)},
                 std::max(1.0f, 4.5f * u));
        }
    }
    // The danger slot: a dark recess in the middle, where the meter sits.
    const float slotW = kTopBarDangerSlot.x * u;
    // The slot keeps its width but gives up height on a flat bar, so a strip of one line's width
    // stays free above and below it.
    const float slotH = std::min(kTopBarDangerSlot.y * u, h - 2.0f * line);
    const Shape slot = Shape::RoundedRect({0.5f * (w - slotW), 0.5f * (h - slotH), slotW, slotH}, 16.0f * u);
    painter.Fill(slot.Grown(2.0f * line), Paint::Solid(Color{0, 0, 0, 0.35f}), Blend::Over, 3.0f * line);
    // Darkest at the top and lighter below, as if the upper edge threw a shadow, which makes the
    // slot look sunken.
    painter.Fill(slot, Paint::Linear({0, 0.5f * (h - slotH)}, {0, 0.5f * (h + slotH)}, engine::Rgb(0x0E1020),
                                     engine::Rgb(0x2A3050)));
    InkEdge(painter, slot, engine::Rgb(0x2A3050), line);
}

void PaintWoodButton(engine::PixelImage& image, ButtonMark mark)
{
    engine::Painter painter(image);
    const float s = static_cast<float>(std::min(image.width, image.height));
    const Vec2 c{0.5f * image.width, 0.5f * image.height};
    // A radius of 0.45 rather than half the side leaves a margin for the outline and the shadow.
    const float r = 0.45f * s;
    const float line = OutlineWidth(r);
    // A round wooden disc with a bevel and a cream symbol.
    painter.Fill(Shape::Circle({c.x + 0.03f * r, c.y + 0.08f * r}, r), Paint::Solid(Color{0, 0, 0, 0.35f}), Blend::Over,
                 0.1f * r);
    // Each symbol's disc has its own grain.
    constexpr unsigned kGrain[] = {6u, 5u, 7u, 8u};
    // The mark's integer value is the index into the table, so the table must follow the order of
    // ButtonMark. A new mark needs an entry there as well as a case in the switch below.
    Wood(painter, Shape::Circle(c, r), kWood, line, kGrain[static_cast<int>(mark)]);
    painter.Fill(Shape::Circle(c, 0.78f * r).Outline(std::max(1.0f, 0.06f * r)),
                 Paint::Solid(engine::WithAlpha(kDarkWood, 0.7f)), Blend::Atop);
    Gloss(painter, c, r, 0.35f);
    const Color symbol = engine::Rgb(0xFFF2D6);
    const Color ink = Ink(kDarkWood);
    const float stroke = 0.16f * r;
    // Only a starting value: each case below replaces it with the full symbol, and the shared code
    // after the switch paints the result.
    Shape symbolShape = Shape::Circle(c, 0);
    switch (mark) {
    case ButtonMark::Help:
        // The hook starts at the left, passes over the top and ends 63 degrees below the
        // right-hand side, a sweep of 243 degrees. A short stem and a dot complete the question
        // mark.
        symbolShape = Shape::Arc({c.x, c.y - 0.18f * r}, 0.22f * r, 1.0f * kPi, 2.35f * kPi, stroke)
                          .Union(Shape::Segment({c.x + 0.02f * r, c.y + 0.06f * r}, {c.x, c.y + 0.2f * r}, stroke))
                          .Union(Shape::Circle({c.x, c.y + 0.42f * r}, 0.6f * stroke));
        break;
    case ButtonMark::Pause:
        // Bars and gap are each 0.2 of the radius wide, which keeps the symbol centred: -0.3 to
        // -0.1 and 0.1 to 0.3.
        symbolShape =
            Shape::RoundedRect({c.x - 0.3f * r, c.y - 0.35f * r, 0.2f * r, 0.7f * r}, 0.05f * r)
                .Union(Shape::RoundedRect({c.x + 0.1f * r, c.y - 0.35f * r, 0.2f * r, 0.7f * r}, 0.05f * r));
        break;
    case ButtonMark::ZoomIn:
    case ButtonMark::ZoomOut: {
        // A magnifying glass with a plus (in) or a minus (out) in its lens.
        const Vec2 lens{c.x - 0.1f * r, c.y - 0.1f * r};
        const float glass = 0.32f * r;
        // The handle starts 0.7 of the lens radius along both axes, which is almost exactly on the
        // rim at 45 degrees. For a disc radius of 100 the lens is centred 10 up and left, and the
        // handle runs from 12.4 to 45 down and right, balancing that shift.
        symbolShape = Shape::Circle(lens, glass)
                          .Outline(0.7f * stroke)
                          .Union(Shape::Segment({lens.x + 0.7f * glass, lens.y + 0.7f * glass},
                                                {c.x + 0.45f * r, c.y + 0.45f * r}, 1.1f * stroke))
                          .Union(Shape::Segment({lens.x - 0.5f * glass, lens.y}, {lens.x + 0.5f * glass, lens.y},
                                                0.55f * stroke));
        // The horizontal stroke is already there for both marks; only zooming in adds the upright
        // that turns the minus into a plus.
        if (mark == ButtonMark::ZoomIn) {
            symbolShape = symbolShape.Union(Shape::Segment({lens.x, lens.y - 0.5f * glass},
                                                           {lens.x, lens.y + 0.5f * glass}, 0.55f * stroke));
        }
        break;
    }
    }
    painter.Fill(symbolShape.Grown(line), Paint::Solid(ink));
    painter.Fill(symbolShape, Paint::Solid(symbol));
}

void PaintGameFrame(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float line = std::max(1.0f, 0.03f * std::min(w, h));
    // The wood fills the whole rectangle with no opening, so what it frames has to be drawn over
    // it. A 400 by 300 image gives a line of 9 and corners of 27.
    Wood(painter, Shape::RoundedRect({0, 0, w, h}, 3.0f * line), kDarkWood, 2.0f * line, 71);
}

void PaintWoodPopup(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float s = std::min(w, h);
    const float border = kWoodPopupBorder * s;
    const float line = std::max(1.0f, 0.012f * s);
    // A dark wooden frame, planks inside it and nails in the corners.
    const Shape outer = Shape::RoundedRect({0, 0, w, h}, 0.6f * border);
    const engine::Rect inner{0.55f * border, 0.55f * border, w - 1.1f * border, h - 1.1f * border};
    // The opening is a little smaller than the plank area, so the frame runs on under the planks'
    // edges and no gap shows between them.
    Wood(painter, outer.Subtract(Shape::RoundedRect(inner, 0).Grown(-0.1f * border)), kDarkWood, 2.0f * line, 33);
    // The division is cut down, not rounded, so planks are no thinner than 0.9 of the border
    // unless the minimum of two applies. An inner height of 500 with a border of 80 gives 6
    // planks.
    const int planks = std::clamp(static_cast<int>(inner.height / (0.9f * border)), 2, 8);
    Planks(painter, inner, planks, 0.1f * border, line, 51);
    painter.Fill(Shape::RoundedRect(inner, 0.25f * border).Outline(2.0f * line),
                 Paint::Solid(engine::WithAlpha(Ink(kDarkWood), 0.8f)));
    const float nail = std::max(1.0f, 0.09f * border);
    // The nails sit 0.3 of the border in from each edge, about the middle of the visible frame,
    // which is 0.55 of the border wide.
    for (float x : {0.3f * border, w - 0.3f * border}) {
        for (float y : {0.3f * border, h - 0.3f * border}) {
            Nail(painter, {x, y}, nail);
        }
    }
}

} // namespace tarvo::art
