// The play field's frame: dark bricks behind the board, the ceiling and its rim, the kill-line laser.
#include "play/art/ArtDesigns.h"

#include <algorithm>
#include <cmath>

namespace tarvo::art {

namespace {

// A raised block: lit top-left edge, shaded bottom-right edge, a flat face.
void Block(engine::Painter& painter, engine::Rect rect, float corner, Color face, float bevel)
{
    // Three layers build the relief. The dark block lies lowest; the light layer is cut by a copy
    // moved up and left, so a dark strip of bevel width stays at the right and bottom; the inset
    // face then leaves light showing only at the top and left. All of them go through FillWrapped,
    // so a block may hang over the edge of the tile.
    const Shape block = Shape::RoundedRect(rect, corner);
    FillWrapped(painter, block, Paint::Solid(engine::Darker(face, 0.35f)));
    FillWrapped(painter, block.Intersect(block.Moved({-bevel, -bevel})), Paint::Solid(engine::Lighter(face, 0.22f)));
    FillWrapped(painter, block.Grown(-bevel),
                Paint::Linear({rect.x, rect.y}, {rect.x, rect.y + rect.height}, engine::Lighter(face, 0.06f),
                              engine::Darker(face, 0.08f)));
}

} // namespace

void PaintDarkBricks(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    painter.FillAll(Paint::Solid(engine::Rgb(0x141626)));
    // Four courses of two bricks, every other course shifted by half a brick; the tile wraps.
    const int courses = 4;
    const float brickW = 0.5f * w;
    const float brickH = h / courses;
    const float gap = std::max(1.0f, 0.07f * brickH);
    const float bevel = std::max(1.0f, 0.1f * brickH);
    for (int row = 0; row < courses; ++row) {
        // In a tile 256 wide a brick takes 128 and the shift is 64, so the second brick of an odd
        // course starts near 192, runs past the edge and continues at the left. An even number of
        // courses keeps the alternation intact from the bottom row to the top one.
        const float shift = row % 2 == 0 ? 0.0f : 0.5f * brickW;
        for (int col = 0; col < 2; ++col) {
            // Tint lies between -0.05 and 0.05 and depends only on the brick's index; blue moves a
            // little more than red and green.
            const float tint = 0.1f * (Noise(11, static_cast<unsigned>(row * 2 + col)) - 0.5f);
            const Color face{0.2f + tint, 0.22f + tint, 0.34f + 1.2f * tint, 1.0f};
            // Half a gap on each side makes a full gap between neighbours, also across the tile's
            // edge.
            Block(painter,
                  {static_cast<float>(col) * brickW + shift + 0.5f * gap, static_cast<float>(row) * brickH + 0.5f * gap,
                   brickW - gap, brickH - gap},
                  0.12f * brickH, face, bevel);
        }
    }
}

void PaintCeiling(engine::PixelImage& image)
{
    // Steel plates in rows up from the bottom edge: one plate painted, then repeated.
    const int plateW = std::clamp(image.width / 6, 1, image.width);
    // The plate height is at least 1, which the modulo at the end relies on.
    const int plateH = std::clamp(plateW / 2, 1, image.height);
    const float pw = static_cast<float>(plateW);
    const float ph = static_cast<float>(plateH);
    engine::PixelImage tile = engine::Painter::Blank(plateW, plateH);
    engine::Painter painter(tile);
    const float bevel = std::max(1.0f, 0.06f * ph);
    const Color steel = engine::Rgb(0x56607A);
    // The half-pixel inset lets the dark ground show as a one-pixel joint between repeated plates.
    const Shape plate = Shape::RoundedRect({0.5f, 0.5f, pw - 1.0f, ph - 1.0f}, 0.08f * ph);
    painter.FillAll(Paint::Solid(engine::Rgb(0x22283A)));
    painter.Fill(plate, Paint::Solid(engine::Darker(steel, 0.35f)));
    // The same bevel layering as in Block, with a plain Fill because nothing crosses the plate's
    // border.
    painter.Fill(plate.Intersect(plate.Moved({-bevel, -bevel})), Paint::Solid(engine::Lighter(steel, 0.3f)));
    painter.Fill(plate.Grown(-bevel),
                 Paint::Linear({0, 0}, {pw, ph}, engine::Lighter(steel, 0.08f), engine::Darker(steel, 0.15f)));
    const float rivet = std::max(1.0f, 0.07f * ph);
    for (float x : {0.1f * pw, 0.9f * pw}) {
        for (float y : {0.22f * ph, 0.78f * ph}) {
            painter.Fill(Shape::Circle({x, y}, rivet),
                         Paint::Radial({x - 0.4f * rivet, y - 0.4f * rivet}, 1.5f * rivet, engine::Rgb(0xD8DEEA),
                                       engine::Darker(steel, 0.3f)));
        }
    }
    // The remainder goes to the top: with height 100 and plates 32 high the offset is 4, and three
    // full rows end exactly at the bottom. The plate must be finished by now, as this is where it
    // is repeated.
    engine::Painter(image).Tile(tile, 0, image.height % plateH);
}

void PaintCeilingRim(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const Color brass = engine::Rgb(0xD9A441);
    const Shape bar = Shape::RoundedRect({0, 0, w, h}, 0);
    painter.Fill(bar, Paint::Linear({0, 0}, {0, h}, engine::Lighter(brass, 0.45f), engine::Darker(brass, 0.4f)));
    const float line = std::max(1.0f, 0.1f * h);
    painter.Fill(Shape::RoundedRect({0, h - line, w, line}, 0), Paint::Solid(Ink(brass)));
    painter.Fill(Shape::RoundedRect({0, 0, w, std::max(1.0f, 0.5f * line)}, 0),
                 Paint::Solid(engine::Lighter(brass, 0.7f)));
    // Rivets along the rim.
    const float rivet = std::max(1.0f, 0.2f * h);
    // At height 20 the rivet radius is 4 and the spacing 60, so centres fall at 30, 90, 150. The
    // minimum of four radii keeps rivets apart and the loop advancing even in a very low image.
    const float spacing = std::max(4.0f * rivet, 3.0f * h);
    for (float x = 0.5f * spacing; x < w; x += spacing) {
        const Vec2 at{x, 0.48f * h};
        painter.Fill(Shape::Circle({at.x + 0.3f * rivet, at.y + 0.3f * rivet}, rivet),
                     Paint::Solid(Color{0, 0, 0, 0.35f}));
        painter.Fill(Shape::Circle(at, rivet), Paint::Radial({at.x - 0.4f * rivet, at.y - 0.4f * rivet}, 1.5f * rivet,
                                                             engine::Rgb(0xFFF4C8), engine::Darker(brass, 0.3f)));
    }
}

void PaintFloor(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    // A dark steel deck under a brass edge, in panels with riveted seams.
    painter.FillAll(Paint::Linear({0, 0}, {0, h}, engine::Rgb(0x3C445E), engine::Rgb(0x1A1E2E)));
    const float rim = std::max(2.0f, 0.14f * h);
    const Color brass = engine::Rgb(0xD9A441);
    painter.Fill(Shape::RoundedRect({0, 0, w, rim}, 0),
                 Paint::Linear({0, 0}, {0, rim}, engine::Lighter(brass, 0.5f), engine::Darker(brass, 0.3f)));
    painter.Fill(Shape::RoundedRect({0, rim, w, std::max(1.0f, 0.2f * rim)}, 0), Paint::Solid(Ink(brass)));
    // At height 100 the rim is 14, a panel 160, a seam 3 and a rivet 5. The first seam is then
    // dark from 157 to 160 and light from 160 to 163, which reads as a groove, with rivets at 140
    // and 180. The loop starts one panel in, so the left edge has no seam.
    const float panel = std::max(8.0f, 1.6f * h);
    const float seam = std::max(1.0f, 0.03f * h);
    const float rivet = std::max(1.0f, 0.05f * h);
    for (float x = panel; x < w; x += panel) {
        painter.Fill(Shape::RoundedRect({x - seam, rim, seam, h - rim}, 0), Paint::Solid(Color{0, 0, 0, 0.45f}));
        painter.Fill(Shape::RoundedRect({x, rim, seam, h - rim}, 0), Paint::Solid(Color{1, 1, 1, 0.1f}));
        for (float y : {rim + 0.25f * (h - rim), rim + 0.75f * (h - rim)}) {
            for (float side : {-1.0f, 1.0f}) {
                const Vec2 at{x + side * 4.0f * rivet, y};
                painter.Fill(Shape::Circle(at, rivet),
                             Paint::Radial({at.x - 0.4f * rivet, at.y - 0.4f * rivet}, 1.5f * rivet,
                                           engine::Rgb(0xC8D0E0), engine::Rgb(0x2A3046)));
            }
        }
    }
}

void PaintKillLine(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    // A red laser: a white-hot core in a glow that fades to nothing at the top and bottom.
    const Color glow{1.0f, 0.15f, 0.2f, 0.65f};
    // The same red as glow at zero alpha, so the fade changes opacity alone and the hue stays put.
    const Color none{1.0f, 0.15f, 0.2f, 0.0f};
    // The two halves meet in the middle, where both reach the full glow. Nothing clears the image
    // first, so what it held stays visible under the fading ends.
    painter.Fill(Shape::RoundedRect({0, 0, w, 0.5f * h}, 0), Paint::Linear({0, 0}, {0, 0.5f * h}, none, glow));
    painter.Fill(Shape::RoundedRect({0, 0.5f * h, w, 0.5f * h}, 0), Paint::Linear({0, 0.5f * h}, {0, h}, glow, none));
    // At height 20 the core is 3.2: the pink band spans 6.8 to 13.2 and the near-white one over it
    // 8.72 to 11.28.
    const float core = std::max(1.0f, 0.16f * h);
    painter.Fill(Shape::RoundedRect({0, 0.5f * h - core, w, 2.0f * core}, 0),
                 Paint::Solid(Color{1.0f, 0.45f, 0.45f, 0.9f}));
    painter.Fill(Shape::RoundedRect({0, 0.5f * h - 0.4f * core, w, 0.8f * core}, 0),
                 Paint::Solid(Color{1.0f, 0.95f, 0.95f, 1.0f}));
}

} // namespace tarvo::art
