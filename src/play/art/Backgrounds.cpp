// The soft repeating patterns behind the board: dots, waves, honeycomb and stars.
#include "play/art/ArtDesigns.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvo::art {

namespace {

// How many pattern cells fit across a length so the tile wraps without a seam.
int Cells(float length, float cell)
{
    // Rounding to the nearest count stretches the cell a little: 100 over 30 gives 3 cells of
    // 33.3. The outer floor returns 1 when the cell is far longer than the length, and the inner
    // one prevents a division by zero for tiny images.
    return std::max(1, static_cast<int>(std::lround(length / std::max(cell, 1.0f))));
}

void Dots(engine::Painter& painter, float w, float h)
{
    painter.FillAll(Paint::Solid(engine::Rgb(0xB9D3EE)));
    const int nx = Cells(w, h / 3.0f);
    const int ny = Cells(h, h / 3.0f);
    const float cw = w / static_cast<float>(nx);
    const float ch = h / static_cast<float>(ny);
    // The cell's smaller side sets the size, so dots stay apart when cells are not square.
    const float r = 0.2f * std::min(cw, ch);
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            // Quarter and three-quarter positions put a small dot at the centre of each square of
            // four large ones.
            const Vec2 big{(static_cast<float>(x) + 0.25f) * cw, (static_cast<float>(y) + 0.25f) * ch};
            const Vec2 small{(static_cast<float>(x) + 0.75f) * cw, (static_cast<float>(y) + 0.75f) * ch};
            FillWrapped(painter, Shape::Circle(big, r), Paint::Solid(engine::Rgb(0xD3E5F7)), Blend::Over, 0.15f * r);
            FillWrapped(painter, Shape::Circle(small, 0.45f * r), Paint::Solid(engine::Rgb(0xA9C6E6)), Blend::Over,
                        0.15f * r);
        }
    }
}

void Waves(engine::Painter& painter, float w, float h)
{
    painter.FillAll(Paint::Solid(engine::Rgb(0xC2E8D2)));
    const int rows = Cells(h, h / 5.0f);
    const int periods = Cells(w, h / 2.5f);
    // Whole numbers of rows and periods make the pattern repeat exactly at the image edges, so a
    // plain Fill is enough here.
    const float spacing = h / static_cast<float>(rows);
    const float period = w / static_cast<float>(periods);
    const float amplitude = 0.22f * spacing;
    // Builds a distance function: negative inside a band, positive outside. The inner lambda
    // copies its values because phase and thickness are gone once band returns.
    const auto band = [=](float phase, float thickness) {
        return Shape(
            [=](Vec2 p) {
                const float wave = p.y - phase * spacing - amplitude * std::sin(2.0f * kPi * p.x / period);
                // Folds the offset to the nearest band: with spacing 50, an offset of 130 rounds
                // to 3 bands and leaves -20.
                const float nearest = wave - spacing * std::round(wave / spacing);
                // The slope makes the vertical distance overstate the true one; scale it back.
                const float slope = amplitude * 2.0f * kPi / period * std::cos(2.0f * kPi * p.x / period);
                return std::abs(nearest) / std::sqrt(1.0f + slope * slope) - 0.5f * thickness;
            },
            {0, 0, w, h});
    };
    painter.Fill(band(0.0f, 0.28f * spacing), Paint::Solid(engine::Rgb(0xD6F2E1)), Blend::Over, 0.06f * spacing);
    // Half a phase puts the thin lines midway between the broad bands.
    painter.Fill(band(0.5f, 0.08f * spacing), Paint::Solid(engine::Rgb(0xAEDDC2)), Blend::Over, 0.04f * spacing);
}

void Honeycomb(engine::Painter& painter, float w, float h)
{
    painter.FillAll(Paint::Solid(engine::Rgb(0xD4CAEE)));
    // Pointy-top hexagons; two rows make one vertical period.
    const int nx = Cells(w, h / 3.0f);
    // One period holds two rows, so the row count is even and the half-cell shift of odd rows
    // still alternates across the top and bottom seam.
    const int ny = Cells(h, 0.866f * h / 1.5f);
    const float cw = w / static_cast<float>(nx);
    const float rowH = h / static_cast<float>(2 * ny);
    const float rx = 0.5f * cw;
    const float ry = rowH / 1.5f;
    const float line = std::max(1.0f, 0.08f * rx);
    for (int row = 0; row < 2 * ny; ++row) {
        for (int col = 0; col < nx; ++col) {
            const Vec2 c{(static_cast<float>(col) + (row % 2 == 0 ? 0.0f : 0.5f)) * cw, static_cast<float>(row) * rowH};
            std::vector<Vec2> hex;
            for (int k = 0; k < 6; ++k) {
                const float angle = kPi / 3.0f * static_cast<float>(k) + kPi / 6.0f;
                // Dividing by 0.866, the cosine of 30 degrees, turns a half-width into a corner
                // radius. The hexagon reaches 0.92 rx to each side, which leaves a gap to its
                // neighbours.
                hex.push_back({c.x + 0.92f * rx / 0.866f * std::cos(angle), c.y + 0.92f * ry * std::sin(angle)});
            }
            const Shape cell = Shape::Polygon(hex);
            // The cell's index decides its tint, so the same cells are tinted on every paint.
            const bool tinted = Noise(31, static_cast<unsigned>(row * nx + col)) < 0.3f;
            if (tinted) {
                FillWrapped(painter, cell, Paint::Solid(engine::Rgb(0xCABEEA)));
            }
            FillWrapped(painter, cell.Outline(line), Paint::Solid(engine::Rgb(0xE6DFF8)));
        }
    }
}

void Stars(engine::Painter& painter, float w, float h)
{
    painter.FillAll(Paint::Solid(engine::Rgb(0xF6D6C2)));
    const int nx = Cells(w, h / 2.5f);
    const int ny = Cells(h, h / 2.5f);
    const float cw = w / static_cast<float>(nx);
    const float ch = h / static_cast<float>(ny);
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            const auto n = static_cast<unsigned>(y * nx + x);
            // One star and one sparkle per cell, jittered inside it.
            const Vec2 at{(static_cast<float>(x) + 0.2f + 0.6f * Noise(41, n)) * cw,
                          (static_cast<float>(y) + 0.2f + 0.6f * Noise(42, n)) * ch};
            // The centre lies 0.2 to 0.8 into the cell and the radius stays under 0.18, or 0.195
            // with the growth below, so a star keeps inside its own cell.
            const float r = (0.12f + 0.06f * Noise(43, n)) * std::min(cw, ch);
            const float turn = Noise(44, n) * kPi;
            std::vector<Vec2> star;
            for (int k = 0; k < 10; ++k) {
                const float angle = kPi * static_cast<float>(k) / 5.0f + turn;
                // Ten corners alternate between full and 0.48 reach, which makes five points.
                const float reach = (k % 2 == 0 ? 1.0f : 0.48f) * r;
                star.push_back({at.x + reach * std::cos(angle), at.y + reach * std::sin(angle)});
            }
            FillWrapped(painter, Shape::Polygon(star).Grown(0.08f * r), Paint::Solid(engine::Rgb(0xFBE6D8)));
            // The offset can carry the dot past the right or bottom edge; FillWrapped brings it
            // back on the other side.
            const Vec2 dot{at.x + 0.5f * cw, at.y + 0.45f * ch};
            FillWrapped(painter, Shape::Circle(dot, 0.05f * std::min(cw, ch)), Paint::Solid(engine::Rgb(0xEFC2A8)));
        }
    }
}

} // namespace

// Any frame other than 0, 1 or 2 paints stars. The chosen painter starts with FillAll, so it sets
// the ground colour itself.
void PaintBackground(engine::PixelImage& image, int frame)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    switch (frame) {
    case 0:
        Dots(painter, w, h);
        break;
    case 1:
        Waves(painter, w, h);
        break;
    case 2:
        Honeycomb(painter, w, h);
        break;
    default:
        Stars(painter, w, h);
        break;
    }
}

} // namespace tarvo::art
