// The danger meter's liquid, its tube, the danger sign and the hearts that count lives.
#include "play/art/ArtDesigns.h"

#include "play/art/ArtLibrary.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tarvo::art {

// Band heights and bubble radii are fractions of the image height, so the look holds at other
// resolutions. The height must be above zero, because the bubble count divides by it.
void PaintDangerLiquid(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    // Hot glowing liquid, lit along its top; the bubbles wrap so it repeats across.
    painter.FillAll(Paint::Linear({0, 0}, {0, h}, engine::Rgb(0xFF8A2A), engine::Rgb(0xB3121E)));
    // The corner radius is half the band's height, which gives it fully rounded ends.
    painter.Fill(Shape::RoundedRect({0, 0.08f * h, w, 0.14f * h}, 0.07f * h),
                 Paint::Solid(Color{1, 0.95f, 0.7f, 0.45f}), Blend::Atop, std::max(1.0f, 0.05f * h));
    // The count follows the aspect ratio so that wide images don't look sparse: 256 by 64 gives 12
    // bubbles, and anything narrower than 4:3 still gets 3.
    const int bubbles = std::max(3, static_cast<int>(3.0f * w / h));
    for (int i = 0; i < bubbles; ++i) {
        const auto n = static_cast<unsigned>(i);
        // Each bubble starts from its own slot, w / bubbles wide, and the noise shifts it from
        // there, which spreads the bubbles out. The first argument to Noise differs for x, y and
        // radius so that the three don't move together.
        const Vec2 at{w * (static_cast<float>(i) + Noise(21, n)) / static_cast<float>(bubbles),
                      h * (0.35f + 0.5f * Noise(22, n))};
        const float r = h * (0.04f + 0.06f * Noise(23, n));
        FillWrapped(painter, Shape::Circle(at, r).Outline(std::max(1.0f, 0.25f * r)),
                    Paint::Solid(Color{1, 0.85f, 0.6f, 0.6f}), Blend::Atop);
        // The highlight has to be wrapped like its ring, or a bubble crossing the side edge would
        // lose part of its glint at the seam.
        FillWrapped(painter, Shape::Circle({at.x - 0.35f * r, at.y - 0.35f * r}, 0.25f * r),
                    Paint::Solid(Color{1, 1, 1, 0.7f}), Blend::Atop);
    }
}

void PaintDangerFrame(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    // The border is a share of the shorter side, so it is equally thick on all four sides whatever
    // the aspect ratio.
    const float inset = kDangerFrameBorder * std::min(w, h);
    const float line = std::max(1.0f, 0.25f * inset);
    // A steel bezel; the meter shows through the opening, under a faint glass sheen.
    const Shape opening = Shape::RoundedRect({inset, inset, w - 2 * inset, h - 2 * inset}, 1.2f * inset);
    // Subtracting the opening leaves the middle of the image unpainted by the steel, which is what
    // lets the meter be seen through it.
    const Shape bezel = Shape::RoundedRect({0, 0, w, h}, 2.0f * inset).Subtract(opening);
    const Color steel = engine::Rgb(0x9AA6BE);
    Solid(painter, bezel, steel, line);
    painter.Fill(opening.Outline(line), Paint::Solid(Ink(steel)));
    const float rivet = 0.28f * inset;
    // The rivets sit 0.7 of the inset from each edge. With a radius of 0.28 they reach 0.98 of the
    // inset, just short of the opening.
    for (float x : {0.5f * inset + 0.2f * inset, w - 0.7f * inset}) {
        for (float y : {0.5f * inset + 0.2f * inset, h - 0.7f * inset}) {
            painter.Fill(Shape::Circle({x, y}, rivet),
                         Paint::Radial({x - 0.4f * rivet, y - 0.4f * rivet}, 1.5f * rivet, engine::Rgb(0xF4F6FA),
                                       engine::Darker(steel, 0.4f)));
        }
    }
    // The sheen is a slanted band whose top edge lies 0.14 w to the right of its bottom edge. Its
    // lower left corner falls outside the opening, so it must be clipped to keep it off the bezel.
    painter.Fill(Shape::Polygon({{inset + 0.1f * w, inset},
                                 {inset + 0.32f * w, inset},
                                 {inset + 0.18f * w, h - inset},
                                 {inset - 0.04f * w, h - inset}})
                     .Intersect(opening),
                 Paint::Solid(Color{1, 1, 1, 0.12f}));
    // A soft dark strip under the top edge makes the bezel seem to stand above the opening.
    // Clipping fits it to the rounded corners.
    painter.Fill(Shape::RoundedRect({inset, inset, w - 2 * inset, 2.0f * line}, 0).Intersect(opening),
                 Paint::Solid(Color{0, 0, 0, 0.35f}), Blend::Over, line);
}

void PaintDangerBarBg(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float s = std::min(w, h);
    const float line = std::max(1.0f, 0.04f * s);
    // A steel frame around a dark glass tube, with level marks.
    const Color steel = engine::Rgb(0x7E8DA8);
    const Shape frame = Shape::RoundedRect({0.5f * line, 0.5f * line, w - line, h - line}, 0.25f * s);
    Solid(painter, frame, steel, line);
    const float inset = 0.16f * s;
    const Shape glass = Shape::RoundedRect({inset, inset, w - 2 * inset, h - 2 * inset}, 0.18f * s);
    // The grown shape goes down first and the glass covers all but a rim one line wide. Swapping
    // these two fills would hide the glass.
    painter.Fill(glass.Grown(line), Paint::Solid(Ink(steel)));
    painter.Fill(glass, Paint::Linear({inset, 0}, {w - inset, 0}, engine::Rgb(0x1A1F36), engine::Rgb(0x2E3758)));
    // Seven marks split the glass into eighths, with none at the two ends. Marks 2, 4 and 6 are
    // longer, and mark 4 falls exactly at half the image height.
    for (int i = 1; i < 8; ++i) {
        const float y = inset + (h - 2 * inset) * static_cast<float>(i) / 8.0f;
        const float length = (i % 2 == 0 ? 0.3f : 0.18f) * (w - 2 * inset);
        painter.Fill(Shape::Segment({inset + 0.1f * s, y}, {inset + 0.1f * s + length, y}, std::max(1.0f, 0.5f * line)),
                     Paint::Solid(Color{0.75f, 0.82f, 0.95f, 0.55f}), Blend::Atop);
    }
    // The reflection runs down the right side, clear of the marks. In a tall bar, where s equals
    // w, the longest mark ends at about 0.46 s and this streak starts at 0.62 s.
    painter.Fill(
        Shape::RoundedRect({w - inset - 0.22f * s, inset + 0.1f * s, 0.08f * s, h - 2 * inset - 0.2f * s}, 0.04f * s),
        Paint::Solid(Color{1, 1, 1, 0.22f}), Blend::Atop);
}

void PaintDangerSign(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float s = static_cast<float>(std::min(image.width, image.height));
    const Vec2 c{0.5f * image.width, 0.5f * image.height};
    const Color yellow = engine::Rgb(0xFFCC22);
    // The corner points are placed short of the final size because growing the triangle adds this
    // much all round: the lower corners end 0.47 s from the centre, leaving a little room for the
    // shadow.
    const float round = 0.07f * s;
    const Shape triangle =
        Shape::Polygon({{c.x, c.y - 0.36f * s}, {c.x + 0.4f * s, c.y + 0.34f * s}, {c.x - 0.4f * s, c.y + 0.34f * s}})
            .Grown(round);
    painter.Fill(triangle.Moved({0.02f * s, 0.03f * s}), Paint::Solid(Color{0, 0, 0, 0.3f}), Blend::Over, 0.04f * s);
    painter.Fill(triangle, Paint::Solid(engine::Rgb(0x2A1E10)));
    // Shrinking the same shape by 0.05 s leaves the dark fill below showing as an even border.
    painter.Fill(triangle.Grown(-0.05f * s),
                 Paint::Linear({c.x, c.y - 0.4f * s}, {c.x, c.y + 0.4f * s}, engine::Lighter(yellow, 0.4f),
                               engine::Darker(yellow, 0.15f)));
    const Color mark = engine::Rgb(0x2A1E10);
    painter.Fill(Shape::Segment({c.x, c.y - 0.16f * s}, {c.x, c.y + 0.1f * s}, 0.1f * s), Paint::Solid(mark));
    painter.Fill(Shape::Circle({c.x, c.y + 0.24f * s}, 0.055f * s), Paint::Solid(mark));
}

void PaintHeart(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float s = static_cast<float>(std::min(image.width, image.height));
    const Vec2 c{0.5f * image.width, 0.5f * image.height};
    // The classic heart curve, scaled to fill the square.
    std::vector<Vec2> outline;
    const int steps = 64;
    // The loop stops before a full turn, as the polygon closes itself and a repeated first point
    // would add an edge of no length.
    for (int i = 0; i < steps; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / steps;
        // The exponent is a whole number, so pow keeps the sign of a negative sine and the left
        // half mirrors the right, from -16 to 16.
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The curve's y points up and the image's points down, hence the subtraction. At t = pi, y
        // is -17, so the tip lies 0.04 + 17 * 0.026 = 0.482 s below the centre, just inside the
        // square.
        outline.push_back({c.x + x * 0.026f * s, c.y + 0.04f * s - y * 0.026f * s});
    }
    const Shape heart = Shape::Polygon(std::move(outline));
    const Color red = engine::Rgb(0xF0304A);
    painter.Fill(heart.Moved({0.02f * s, 0.04f * s}), Paint::Solid(Color{0, 0, 0, 0.3f}), Blend::Over, 0.05f * s);
    painter.Fill(heart, Paint::Solid(Ink(red)));
    // The heart has no radius of its own, so 0.45 s, roughly its half width, stands in when asking
    // for the outline width.
    painter.Fill(heart.Grown(-OutlineWidth(0.45f * s)),
                 Paint::Radial({c.x - 0.15f * s, c.y - 0.2f * s}, 0.6f * s, engine::Lighter(red, 0.4f),
                               engine::Darker(red, 0.4f)));
    painter.Fill(Shape::Ellipse({c.x - 0.2f * s, c.y - 0.17f * s}, {0.1f * s, 0.06f * s}, -0.7f),
                 Paint::Solid(Color{1, 1, 1, 0.75f}), Blend::Atop, std::max(1.0f, 0.02f * s));
}

} // namespace tarvo::art
