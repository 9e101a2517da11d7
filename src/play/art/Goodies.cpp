// The goodie pieces (stone, row builder, wild card), the coin and the mulligan's sign, the
// explosion's flames and sparks, parachutes.
#include "play/art/ArtDesigns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tarvo::art {

namespace {

// The painters unpack this as [c, s], which goes by position, so the order of the fields must not
// change.
struct Square {
    Vec2 c;
    float s; // the shorter side
};

// The centre comes from the full image but the size from its shorter side, so a design stays round
// and centred in an oblong image: 128 by 64 gives the centre (64, 32) and s = 64.
Square SquareOf(const engine::PixelImage& image)
{
    return {{0.5f * image.width, 0.5f * image.height}, static_cast<float>(std::min(image.width, image.height))};
}

// Returns 2 * points corners that alternate between the outer and inner radius, ready for
// Shape::Polygon. With 5 points the corners are 36 degrees apart. The turn is in radians, and
// points must be above zero.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points, float turn)
{
    std::vector<Vec2> star;
    for (int i = 0; i < 2 * points; ++i) {
        // Taking off a quarter turn puts the first tip straight up, since y grows downwards in the
        // image.
        const float angle = kPi * static_cast<float>(i) / points - 0.5f * kPi + turn;
        const float reach = i % 2 == 0 ? outer : inner;
        star.push_back({c.x + reach * std::cos(angle), c.y + reach * std::sin(angle)});
    }
    return star;
}

// A soft glow: a radial fade from colour to nothing.
void Glow(engine::Painter& painter, Vec2 c, float radius, Color color)
{
    painter.Fill(Shape::Circle(c, radius), Paint::Radial(c, radius, color, engine::WithAlpha(color, 0.0f)));
}

} // namespace

// The cracked stone is the plain stone with cracks laid on top. Both take the same path and the
// same noise inputs up to the test of the flag, so the silhouette and speckles match when one
// picture replaces the other.
void PaintStone(engine::PixelImage& image, bool cracked)
{
    engine::Painter painter(image);
    const auto [c, s] = SquareOf(image);
    const float r = 0.42f * s;
    // A lumpy rock: a ring of points at slightly different distances, rounded off.
    std::vector<Vec2> outline;
    const int corners = 9;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / corners + 0.2f;
        // A noise value of 0.5 puts the corner at 0.88 r. The radius stays below r to leave room
        // for the 0.08 r that growing the polygon adds.
        const float reach = r * (0.82f + 0.12f * Noise(7, static_cast<unsigned>(i)));
        outline.push_back({c.x + reach * std::cos(angle), c.y + 0.04f * s + reach * std::sin(angle)});
    }
    const Shape rock = Shape::Polygon(outline).Grown(0.08f * r);
    const Color grey = engine::Rgb(0x8C8A94);
    painter.Fill(rock.Moved({0.04f * r, 0.08f * r}), Paint::Solid(Color{0, 0, 0, 0.3f}), Blend::Over, 0.12f * r);
    painter.Fill(rock, Paint::Solid(Ink(grey)));
    painter.Fill(rock.Grown(-OutlineWidth(r)), Paint::Radial({c.x - 0.35f * r, c.y - 0.4f * r}, 1.5f * r,
                                                             engine::Lighter(grey, 0.45f), engine::Darker(grey, 0.5f)));
    // Speckles and a flat facet catching the light.
    for (unsigned i = 0; i < 9; ++i) {
        // The noise is shifted to spread the speckles around the middle: a value of 0.5 in both
        // lands at the centre across and 0.05 r below it.
        const Vec2 at{c.x + r * (1.2f * Noise(3, i) - 0.6f), c.y + r * (1.2f * Noise(4, i) - 0.55f)};
        painter.Fill(Shape::Circle(at, r * (0.04f + 0.04f * Noise(5, i))),
                     Paint::Solid(Color{0.25f, 0.24f, 0.3f, 0.45f}), Blend::Atop);
    }
    painter.Fill(Shape::Polygon({{c.x - 0.55f * r, c.y - 0.2f * r},
                                 {c.x - 0.2f * r, c.y - 0.62f * r},
                                 {c.x + 0.15f * r, c.y - 0.5f * r},
                                 {c.x - 0.3f * r, c.y - 0.1f * r}}),
                 Paint::Solid(Color{1, 1, 1, 0.22f}), Blend::Atop, std::max(1.0f, 0.06f * r));
    Gloss(painter, c, 0.9f * r, 0.45f);
    if (!cracked) {
        return;
    }
    // Cracks that glow from the fire inside.
    const std::vector<std::vector<Vec2>> cracks{
        {{c.x - 0.1f * r, c.y - 0.75f * r},
         {c.x + 0.05f * r, c.y - 0.3f * r},
         {c.x - 0.15f * r, c.y + 0.05f * r},
         {c.x + 0.1f * r, c.y + 0.45f * r},
         {c.x + 0.0f * r, c.y + 0.8f * r}},
        {{c.x - 0.15f * r, c.y + 0.05f * r}, {c.x - 0.55f * r, c.y + 0.2f * r}, {c.x - 0.75f * r, c.y + 0.1f * r}},
        {{c.x + 0.05f * r, c.y - 0.3f * r}, {c.x + 0.45f * r, c.y - 0.25f * r}, {c.x + 0.7f * r, c.y - 0.45f * r}},
    };
    // The second and third cracks start on corners of the first, so they read as branches. Moving
    // one of those corners means moving the start of its branch as well.
    for (const auto& crack : cracks) {
        // Each crack is painted three times from wide to narrow: a faint halo, an orange line,
        // then a pale core. For r = 50 the widths are 11, 4.5 and 1.75, and any other order would
        // bury the narrower strokes.
        painter.Fill(Shape::Polyline(crack, 0.22f * r), Paint::Solid(Color{1.0f, 0.45f, 0.05f, 0.35f}), Blend::Atop,
                     0.12f * r);
        painter.Fill(Shape::Polyline(crack, std::max(1.5f, 0.09f * r)), Paint::Solid(engine::Rgb(0xFF7A10)),
                     Blend::Atop);
        // The minimum width is smaller than that of the orange line, so even on a tiny stone some
        // orange stays visible on both sides of the core.
        painter.Fill(Shape::Polyline(crack, std::max(0.8f, 0.035f * r)), Paint::Solid(engine::Rgb(0xFFF2A0)),
                     Blend::Atop);
    }
}

// The lit state changes only colours and adds a glow. The geometry is shared, so the piece doesn't
// jump when it switches between the two.
void PaintRowBuilder(engine::PixelImage& image, bool lit)
{
    engine::Painter painter(image);
    const auto [c, s] = SquareOf(image);
    const float r = 0.42f * s;
    const Color gold = lit ? engine::Rgb(0xFFD54A) : engine::Rgb(0xE3A82B);
    // The glow must come before the ball, which covers its middle and leaves a halo between 0.42 s
    // and 0.5 s from the centre.
    if (lit) {
        Glow(painter, c, 0.5f * s, Color{1.0f, 0.95f, 0.5f, 0.7f});
    }
    Ball(painter, c, r, gold);
    // A row of three little bricks with arrows out of both ends: it lays a new row.
    const float brick = 0.26f * r;
    const Color brickColor = engine::Rgb(0xC8553A);
    for (int i = -1; i <= 1; ++i) {
        // Centres are 1.1 bricks apart, which leaves gaps of a tenth of a brick before outlines.
        // The row reaches 1.6 bricks, about 0.42 r, to each side and so ends before the arrows
        // begin at 0.56 r.
        const engine::Rect rect{c.x + static_cast<float>(i) * 1.1f * brick - 0.5f * brick, c.y - 0.45f * brick, brick,
                                0.9f * brick};
        Solid(painter, Shape::RoundedRect(rect, 0.15f * brick), brickColor, std::max(1.0f, 0.12f * brick));
    }
    const Color arrow = lit ? engine::Rgb(0xFFFFFF) : engine::Rgb(0xFFF4D0);
    for (float side : {-1.0f, 1.0f}) {
        const float tip = c.x + side * 0.86f * r;
        const float back = c.x + side * 0.56f * r;
        // The side flips only the x values, so the two heads list their corners in opposite
        // directions and the polygon fill must accept either.
        const Shape head = Shape::Polygon({{tip, c.y}, {back, c.y - 0.2f * r}, {back, c.y + 0.2f * r}});
        painter.Fill(head.Grown(std::max(1.0f, 0.05f * r)), Paint::Solid(Ink(gold)));
        painter.Fill(head, Paint::Solid(arrow));
    }
    // With y pointing down, angles between 0 and pi lie below the centre, so this is a faint curve
    // under the bricks.
    painter.Fill(Shape::Arc({c.x, c.y + 0.15f * r}, 0.55f * r, 0.2f * kPi, 0.8f * kPi, std::max(1.0f, 0.06f * r)),
                 Paint::Solid(engine::WithAlpha(Ink(gold), 0.5f)), Blend::Atop);
}

void PaintWildcard(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const auto [c, s] = SquareOf(image);
    const float r = 0.42f * s;
    Ball(painter, c, r, engine::Rgb(0xB070F0));
    // Rainbow wedges over the ball, keeping its shading underneath.
    const std::array<Color, 6> rainbow{engine::Rgb(0xFF4040), engine::Rgb(0xFF9A2A), engine::Rgb(0xFFE83A),
                                       engine::Rgb(0x4ED44E), engine::Rgb(0x3F8CFF), engine::Rgb(0xB45CFF)};
    // The wedges are held inside the ball's outline, so the dark rim stays free of the rainbow
    // colours.
    const Shape inside = Shape::Circle(c, r - OutlineWidth(r));
    for (std::size_t i = 0; i < rainbow.size(); ++i) {
        // Each wedge covers a sixth of a turn, the first running clockwise from straight up. The 6
        // is written out here and in the next line, so a change in the number of colours must be
        // made in all three places.
        const float a0 = 2.0f * kPi * static_cast<float>(i) / 6.0f - 0.5f * kPi;
        const float a1 = a0 + 2.0f * kPi / 6.0f;
        // The outer corners lie at 2 r, so the straight edges between them stay well outside the
        // ball, and the intersection alone gives the wedge its round edge.
        const Shape wedge =
            Shape::Polygon({c,
                            {c.x + 2 * r * std::cos(a0), c.y + 2 * r * std::sin(a0)},
                            {c.x + 2 * r * std::cos(0.5f * (a0 + a1)), c.y + 2 * r * std::sin(0.5f * (a0 + a1))},
                            {c.x + 2 * r * std::cos(a1), c.y + 2 * r * std::sin(a1)}})
                .Intersect(inside);
        painter.Fill(wedge, Paint::Solid(engine::WithAlpha(rainbow[i], 0.75f)), Blend::Atop);
    }
    // The flat wedges weaken the ball's shading, so this adds depth again, clear near the middle
    // and darker towards the rim. It has to follow the wedges to act on them.
    painter.Fill(inside,
                 Paint::Radial({c.x + 0.2f * r, c.y + 0.25f * r}, 1.2f * r, Color{0, 0, 0, 0.0f},
                               Color{0.1f, 0.0f, 0.2f, 0.45f}),
                 Blend::Atop);
    Gloss(painter, c, r, 0.8f);
    // A white star in the middle.
    const Shape star = Shape::Polygon(StarPoints(c, 0.52f * r, 0.23f * r, 5, 0.0f));
    // Growing the star gives it a dark border that keeps the white legible over the bright wedges.
    painter.Fill(star.Grown(std::max(1.0f, 0.07f * r)), Paint::Solid(engine::Rgb(0x3A1A5A)));
    painter.Fill(star, Paint::Linear({c.x, c.y - 0.5f * r}, {c.x, c.y + 0.5f * r}, engine::Rgb(0xFFFFFF),
                                     engine::Rgb(0xFFE9A0)));
}

void PaintCoin(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const auto [c, s] = SquareOf(image);
    const float r = 0.42f * s;
    const Color gold = engine::Rgb(0xF2B832);
    // The shadow is the same disc moved right and down. It goes first, so only the part that
    // sticks out from behind the coin is seen.
    painter.Fill(Shape::Circle({c.x + 0.05f * r, c.y + 0.08f * r}, r), Paint::Solid(Color{0, 0, 0, 0.3f}), Blend::Over,
                 0.12f * r);
    Solid(painter, Shape::Circle(c, r), gold, OutlineWidth(r));
    // The raised rim and a star struck in the face.
    painter.Fill(Shape::Circle(c, 0.78f * r).Outline(std::max(1.0f, 0.07f * r)),
                 Paint::Solid(engine::WithAlpha(Ink(gold), 0.55f)), Blend::Atop);
    const Shape star = Shape::Polygon(StarPoints(c, 0.5f * r, 0.22f * r, 5, 0.0f));
    // This darker copy shows only past the lower right edges of the star drawn over it, which
    // gives the star its relief.
    painter.Fill(star.Moved({0.03f * r, 0.05f * r}), Paint::Solid(engine::WithAlpha(Ink(gold), 0.6f)), Blend::Atop);
    painter.Fill(
        star, Paint::Linear({c.x, c.y - 0.5f * r}, {c.x, c.y + 0.5f * r}, engine::Rgb(0xFFF1B0), engine::Rgb(0xF7C948)),
        Blend::Atop);
    Gloss(painter, c, r, 0.7f);
}

void PaintMulligan(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const auto [c, s] = SquareOf(image);
    const float r = 0.42f * s;
    const Color blue = engine::Rgb(0x3C8CE8);
    Ball(painter, c, r, blue);
    // An arrow curling back over the top to the left: the shot taken back.
    const float width = std::max(1.5f, 0.16f * r);
    const float bend = 0.45f * r;
    // The angles run from the left end, over the top, to a little below the right end, because y
    // points down.
    const Shape arc = Shape::Arc({c.x, c.y + 0.1f * r}, bend, -1.0f * kPi, 0.2f * kPi, width);
    // This is the arc's point at angle -pi, where the head is attached. It repeats the arc's
    // centre and radius, so both must change together.
    const Vec2 end{c.x - bend, c.y + 0.1f * r};
    const Shape head = Shape::Polygon(
        {{end.x - 0.27f * r, end.y - 0.02f * r}, {end.x + 0.27f * r, end.y - 0.02f * r}, {end.x, end.y + 0.36f * r}});
    // Joining the arc and head before growing them gives one border around the whole sign.
    // Outlining them one by one would draw a dark line where they meet.
    const Shape sign = arc.Union(head);
    painter.Fill(sign.Grown(std::max(1.0f, 0.06f * r)), Paint::Solid(Ink(blue)));
    painter.Fill(sign, Paint::Solid(engine::Rgb(0xFFFFFF)));
}

// The frame picks one of four poses and wraps, so frame 5 looks like frame 1. It must not be
// negative, because the remainder would be negative too and index outside the arrays.
void PaintFlame(engine::PixelImage& image, int frame)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    // The tip sways and the body breathes from frame to frame.
    const std::array<float, 4> sway{0.0f, 0.08f, -0.02f, -0.09f};
    const std::array<float, 4> breathe{1.0f, 0.92f, 1.05f, 0.95f};
    // Paints one teardrop. The layers differ in scale but rest on the same base line, 0.05 h above
    // the bottom edge, so they nest like the zones of a real flame.
    const auto layer = [&](float scale, Color color, float feather) {
        // Breathing changes only the round body and not the height of the tip. At a width of 100
        // the largest layer's radius goes 30, 27.6, 31.5, 28.5.
        const float bodyR = 0.3f * w * scale * breathe[static_cast<std::size_t>(frame % 4)];
        const Vec2 body{0.5f * w, h - 0.05f * h - bodyR};
        // The sway isn't multiplied by the scale, so the tips of all layers shift sideways by the
        // same distance and stay in line.
        const Vec2 tip{0.5f * w + sway[static_cast<std::size_t>(frame % 4)] * w, h - 0.05f * h - (0.88f * h) * scale};
        std::vector<Vec2> shape{tip};
        for (int i = 0; i <= 12; ++i) {
            // The outline starts at the tip, then runs from just above the body's right side,
            // under the bottom, to just above its left side. Closing the polygon draws the last
            // edge back up to the tip.
            const float angle = -0.05f * kPi + 1.1f * kPi * static_cast<float>(i) / 12.0f;
            shape.push_back({body.x + bodyR * std::cos(angle), body.y + bodyR * std::sin(angle)});
        }
        painter.Fill(Shape::Polygon(shape).Grown(0.02f * w), Paint::Solid(color), Blend::Over, feather);
    };
    // The layers go from largest to smallest, since each later one covers the middle of those
    // before it.
    layer(1.0f, Color{0.95f, 0.2f, 0.05f, 0.9f}, std::max(1.0f, 0.05f * w));
    layer(0.75f, Color{1.0f, 0.6f, 0.1f, 1.0f}, std::max(1.0f, 0.04f * w));
    layer(0.48f, Color{1.0f, 0.92f, 0.4f, 1.0f}, std::max(1.0f, 0.04f * w));
    layer(0.25f, Color{1.0f, 1.0f, 0.9f, 1.0f}, std::max(1.0f, 0.04f * w));
}

// Frame 0 is a large upright star, and any other value gives a smaller one turned by 45 degrees,
// so alternating between them twinkles.
void PaintSpark(engine::PixelImage& image, int frame)
{
    engine::Painter painter(image);
    const auto [c, s] = SquareOf(image);
    const float reach = frame == 0 ? 0.48f * s : 0.36f * s;
    Glow(painter, c, 0.45f * s, Color{1.0f, 0.8f, 0.3f, 0.7f});
    painter.Fill(Shape::Polygon(StarPoints(c, reach, 0.1f * s, 4, frame == 0 ? 0.0f : 0.25f * kPi)),
                 Paint::Radial(c, reach, engine::Rgb(0xFFFFFF), engine::Rgb(0xFFC030)));
    // The disc has the same radius as the star's inner corners, so it covers the centre without
    // hiding the rays.
    painter.Fill(Shape::Circle(c, 0.1f * s), Paint::Solid(engine::Rgb(0xFFFFFF)));
}

void PaintOrbiter(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const auto [c, s] = SquareOf(image);
    Glow(painter, c, 0.5f * s, Color{0.4f, 0.8f, 1.0f, 0.8f});
    painter.Fill(Shape::Circle(c, 0.26f * s), Paint::Radial({c.x - 0.08f * s, c.y - 0.08f * s}, 0.3f * s,
                                                            engine::Rgb(0xFFFFFF), engine::Rgb(0x58C8FF)));
    // The ring goes over the core, so it crosses in front of it. Its long half axis of 0.44 s
    // passes the core's 0.26 s, which leaves both ends sticking out.
    painter.Fill(Shape::Ellipse(c, {0.44f * s, 0.12f * s}, -0.5f).Outline(std::max(1.0f, 0.05f * s)),
                 Paint::Solid(Color{0.85f, 0.95f, 1.0f, 0.85f}));
}

void PaintParachute(engine::PixelImage& image, int stage)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    // How far the canopy has opened, and how it leans while it flutters closed.
    const std::array<float, 5> spread{0.3f, 0.27f, 0.55f, 0.8f, 1.0f};
    const std::array<float, 5> lean{-0.04f, 0.05f, 0.0f, 0.0f, 0.0f};
    const float open = spread[static_cast<std::size_t>(std::clamp(stage, 0, 4))];
    const float tilt = lean[static_cast<std::size_t>(std::clamp(stage, 0, 4))];
    const Vec2 hook{0.5f * w, 0.96f * h};
    const float halfWidth = 0.47f * w * open;
    // A closed canopy is narrow and tall, an open one wide and flat: the dome is 0.22 h high at
    // stage 4 and about 0.42 h at stage 1.
    const float domeHeight = (0.22f + 0.28f * (1.0f - open)) * h;
    // Measuring the rim from the dome's height keeps the crown at 0.08 h in each stage, so only
    // the rim moves up as the canopy opens.
    const float rimY = 0.08f * h + domeHeight;
    // Despite its name this is the middle of the rim, the centre of the dome's ellipse. The lean
    // moves it sideways while the hook stays put.
    const Vec2 top{0.5f * w + tilt * w, rimY};
    const float outline = std::max(1.0f, 0.018f * w);
    const Color red = engine::Rgb(0xE8413A);
    const Color cream = engine::Rgb(0xFFF3DA);
    // Cords from the rim to the hook, behind the canopy.
    const int cords = 4;
    for (int i = 0; i < cords; ++i) {
        // Dividing by cords - 1 puts the first and last cord exactly on the rim's ends, so there
        // must be at least two.
        const float x = top.x - halfWidth + 2.0f * halfWidth * static_cast<float>(i) / (cords - 1);
        painter.Fill(Shape::Segment({x, rimY}, hook, std::max(1.0f, 0.012f * w)), Paint::Solid(engine::Rgb(0x5A4A3A)));
    }
    // The canopy: the top half of an ellipse with a scalloped hem.
    const Shape dome = Shape::Ellipse(top, {halfWidth, domeHeight}).Intersect(Shape::RoundedRect({0, 0, w, rimY}, 0));
    Shape canopy = dome;
    const int scallops = 4;
    for (int i = 0; i < scallops; ++i) {
        // The centres fall on odd multiples of a scallop's half width. With halfWidth = 40 they
        // are at -30, -10, 10 and 30 from the middle, each 10 to either side, so neighbours just
        // touch.
        const float x = top.x - halfWidth + (2.0f * static_cast<float>(i) + 1.0f) * halfWidth / scallops;
        // Only the half below the rim is added. The upper halves of the outer scallops would
        // otherwise bulge past the dome's sides.
        canopy = canopy.Union(Shape::Ellipse({x, rimY}, {halfWidth / scallops, 0.05f * h})
                                  .Intersect(Shape::RoundedRect({0, rimY, w, h}, 0)));
    }
    painter.Fill(canopy.Grown(outline), Paint::Solid(Ink(red)));
    painter.Fill(canopy, Paint::Solid(cream));
    // Red panels on alternate gores, then light from the top left.
    for (int i = 0; i < scallops; i += 2) {
        // A gore is exactly one scallop wide, so the red panels meet the cream ones where the
        // hem's curves meet.
        const float x0 = top.x - halfWidth + 2.0f * halfWidth * static_cast<float>(i) / scallops;
        const float x1 = x0 + 2.0f * halfWidth / scallops;
        // The triangle goes 0.06 h below the rim, deeper than the scallops' 0.05 h, so the red
        // reaches the hem and the intersection trims the rest.
        const Shape gore =
            Shape::Polygon({{top.x, top.y - domeHeight}, {x0, rimY + 0.06f * h}, {x1, rimY + 0.06f * h}});
        painter.Fill(gore.Intersect(canopy), Paint::Solid(red), Blend::Atop);
    }
    painter.Fill(canopy,
                 Paint::Linear({top.x - halfWidth, top.y - domeHeight}, {top.x + halfWidth, rimY}, Color{1, 1, 1, 0.3f},
                               Color{0.2f, 0.0f, 0.1f, 0.35f}),
                 Blend::Atop);
    // The highlight arcs over the upper left. Its radius depends on the smaller of the canopy's
    // two extents, so it shrinks with the narrow, closed shapes.
    painter.Fill(Shape::Arc(top, 0.75f * std::min(halfWidth, domeHeight) + 0.15f * halfWidth, 1.1f * kPi, 1.4f * kPi,
                            std::max(1.0f, 0.04f * w)),
                 Paint::Solid(Color{1, 1, 1, 0.6f}), Blend::Atop);
}

} // namespace tarvo::art
