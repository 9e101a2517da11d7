// The rasteriser: shape coverage (area and smooth edges), paints, blend modes and tiling.
#include "engine/render/Painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Sums alpha as fractions of a pixel, so an edge pixel with alpha 51 adds 0.2. The sum equals a
// shape's area only when an opaque paint was filled onto a blank image.
double CoveredArea(const PixelImage& image)
{
    double area = 0.0;
    for (const Color32& p : image.pixels) {
        area += p.a / 255.0;
    }
    return area;
}

struct AreaCase {
    std::string name;
    Shape shape;
    double area;
};

TEST(Painter, ShapesCoverTheirTrueArea)
{
    // Expected areas come from plain geometry. The segment is a 60 x 10 bar plus two half discs of
    // radius 5, about 678.5; the half arc gains round ends the same way. The ring's outline of 6
    // straddles the edge, from radius 27 to 33.
    const AreaCase cases[] = {
        {"circle", Shape::Circle({50, 50}, 30), kPi * 30 * 30},
        {"ellipse", Shape::Ellipse({50, 50}, {40, 20}, 0.7f), kPi * 40 * 20},
        {"rounded rect", Shape::RoundedRect({10, 20, 60, 40}, 10), 60.0 * 40 - (4 - kPi) * 10 * 10},
        {"triangle", Shape::Polygon({{10, 90}, {90, 90}, {50, 10}}), 0.5 * 80 * 80},
        {"segment", Shape::Segment({20, 50}, {80, 50}, 10), 60.0 * 10 + kPi * 5 * 5},
        {"ring", Shape::Circle({50, 50}, 30).Outline(6), kPi * (33.0 * 33 - 27.0 * 27)},
        {"half arc", Shape::Arc({50, 50}, 30, 0, kPi, 6), kPi * 30 * 6 + kPi * 3 * 3},
        {"circle minus circle", Shape::Circle({50, 50}, 30).Subtract(Shape::Circle({50, 50}, 20)),
         kPi * (30.0 * 30 - 20.0 * 20)},
        {"overlap", Shape::RoundedRect({0, 0, 50, 100}, 0).Intersect(Shape::RoundedRect({25, 0, 75, 100}, 0)),
         25.0 * 100},
    };
    for (const AreaCase& c : cases) {
        PixelImage image = Painter::Blank(100, 100);
        Painter(image).Fill(c.shape, Paint::Solid({1, 1, 1, 1}));
        // The tolerance is relative: the circle of about 2827 pixels may be off by about 42.
        EXPECT_NEAR(CoveredArea(image), c.area, 0.015 * c.area) << c.name;
    }
}

TEST(Painter, EdgesAreSmoothAndOutsideStaysClear)
{
    PixelImage image = Painter::Blank(40, 40);
    // The fractional radius puts the right edge at x = 32.3, inside pixel 32; a radius of 12 would
    // end on a pixel boundary and leave no partial cover to check there.
    Painter(image).Fill(Shape::Circle({20, 20}, 12.3f), Paint::Solid({1, 0, 0, 1}));
    EXPECT_EQ(image.At(20, 20), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(image.At(0, 0).a, 0);
    EXPECT_EQ(image.At(39, 39).a, 0);
    // The pixel the edge crosses is partly covered.
    const std::uint8_t edge = image.At(32, 20).a;
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

TEST(Painter, GradientsRunBetweenTheirColours)
{
    PixelImage image = Painter::Blank(100, 10);
    Painter painter(image);
    painter.FillAll(Paint::Linear({0, 0}, {100, 0}, {1, 0, 0, 1}, {0, 0, 1, 1}));
    EXPECT_GT(image.At(0, 5).r, 250);
    EXPECT_GT(image.At(99, 5).b, 250);
    // Colours are taken at pixel centres: 50.5 of 100 leaves red at about 126, hence the small
    // tolerance.
    EXPECT_NEAR(image.At(50, 5).r, 127, 3);
    PixelImage radial = Painter::Blank(21, 21);
    // The centre (10.5, 10.5) is the middle of pixel (10, 10). The middle of pixel (0, 10) lies
    // exactly one radius away, where the outer colour is reached.
    Painter(radial).FillAll(Paint::Radial({10.5f, 10.5f}, 10, {1, 1, 1, 1}, {0, 0, 0, 1}));
    EXPECT_GT(radial.At(10, 10).r, 245);
    EXPECT_LT(radial.At(0, 10).r, 10);
}

TEST(Painter, BlendModes)
{
    PixelImage image = Painter::Blank(20, 10);
    Painter painter(image);
    painter.Fill(Shape::RoundedRect({0, 0, 10, 10}, 0), Paint::Solid({0, 0, 1, 1}));
    // Half-transparent red over blue mixes them; over nothing it keeps its own colour and opacity.
    painter.FillAll(Paint::Solid({1, 0, 0, 0.5f}));
    EXPECT_NEAR(image.At(5, 5).r, 128, 2);
    EXPECT_NEAR(image.At(5, 5).b, 127, 2);
    EXPECT_EQ(image.At(5, 5).a, 255);
    // Colour is stored unmultiplied by alpha: red stays 255 at alpha 128, where a premultiplied
    // image would hold about 128.
    EXPECT_EQ(image.At(15, 5).r, 255);
    EXPECT_NEAR(image.At(15, 5).a, 128, 1);

    PixelImage atop = Painter::Blank(20, 10);
    Painter atopPainter(atop);
    atopPainter.Fill(Shape::RoundedRect({0, 0, 10, 10}, 0), Paint::Solid({0, 0, 1, 1}));
    atopPainter.FillAll(Paint::Solid({0, 1, 0, 1}), Blend::Atop);
    EXPECT_EQ(atop.At(5, 5), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(atop.At(15, 5).a, 0) << "atop never paints where nothing is";
    // The corner checked below is about 6.4 from the circle's centre, beyond its radius of 3, so
    // it must keep its alpha.
    atopPainter.Fill(Shape::Circle({5, 5}, 3), Paint::Solid({0, 0, 0, 1}), Blend::Erase);
    EXPECT_EQ(atop.At(5, 5).a, 0);
    EXPECT_EQ(atop.At(0, 0).a, 255);
}

TEST(Painter, TileRepeatsFromItsOrigin)
{
    PixelImage tile = Painter::Blank(3, 2);
    for (std::size_t i = 0; i < tile.pixels.size(); ++i) {
        // Red runs 0, 10, up to 50, different in each of the six pixels, so a shifted column or
        // swapped row shows.
        tile.pixels[i] = {static_cast<std::uint8_t>(i * 10), 0, 0, 255};
    }
    PixelImage image = Painter::Blank(10, 7);
    Painter(image).Tile(tile, 1, 1);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Image pixel (1, 1) shows tile pixel (0, 0). Adding 2 and 1 equals subtracting the
            // origin modulo 3 and 2, but keeps the operands of % from going negative at x = 0 or y
            // = 0.
            EXPECT_EQ(image.At(x, y), tile.At((x + 2) % 3, (y + 1) % 2)) << x << "," << y;
        }
    }
}

TEST(Painter, ShapesOutsideTheImageAreClipped)
{
    PixelImage image = Painter::Blank(10, 10);
    Painter painter(image);
    painter.Fill(Shape::Circle({-50, -50}, 20), Paint::Solid({1, 1, 1, 1}));
    painter.Fill(Shape::Circle({10, 10}, 5), Paint::Solid({1, 1, 1, 1}));
    PixelImage small = Painter::Blank(4, 4);
    Painter(small).FillAll(Paint::Solid({1, 1, 1, 1}));
    // Columns 8 to 11 and rows -2 to 1 are asked for; just the 2 x 2 part at the top right corner
    // lands on the image.
    painter.Draw(small, 8, -2);
    EXPECT_EQ(image.At(0, 0).a, 0);
    EXPECT_EQ(image.At(9, 9).a, 255);
    EXPECT_EQ(image.At(9, 0).a, 255);
    // A zero and a negative side still yield one pixel, not an empty buffer.
    EXPECT_EQ(Painter::Blank(0, -3).pixels.size(), 1u);
}

} // namespace
} // namespace engine
