// The launcher (base, stand, turret, porthole), the pusher bar and the robot that carries pieces.
#include "play/art/ArtDesigns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tarvo::art {

namespace {

// The metal palette of these pictures. Outlines come from Ink and highlights from Lighter and
// Darker of the same constants, so a change to one value shifts fill, edge and shading together.
const Color kSteel = engine::Rgb(0x7E8DA8);
const Color kDarkSteel = engine::Rgb(0x4A5672);
const Color kBrass = engine::Rgb(0xE2B045);
const Color kHazard = engine::Rgb(0xFFC933);

// The painters that call this scale their measures by the shorter side, so a picture in an oblong
// image keeps its proportions and is not stretched: 200 by 100 gives 100.
float Side(const engine::PixelImage& image)
{
    return static_cast<float>(std::min(image.width, image.height));
}

Vec2 Centre(const engine::PixelImage& image)
{
    // The float factor keeps the half pixel of odd sizes, so a width of 65 gives 32.5 and the
    // drawing stays symmetric.
    return {0.5f * image.width, 0.5f * image.height};
}

void Rivet(engine::Painter& painter, Vec2 at, float radius)
{
    // The full disc goes first in ink and a smaller lit one covers its middle, leaving a dark rim.
    // The rim is 0.3 of the radius but at least 0.7, and the lit disc never shrinks below 0.5:
    // radius 5 leaves 3.5, radius 1 leaves 0.5.
    painter.Fill(Shape::Circle(at, radius), Paint::Solid(Ink(kSteel)));
    painter.Fill(
        Shape::Circle(at, std::max(0.5f, radius - std::max(0.7f, 0.3f * radius))),
        Paint::Radial({at.x - 0.4f * radius, at.y - 0.4f * radius}, 1.4f * radius, engine::Rgb(0xF2F4FA), kSteel));
}

// A metal ring: outlined, lit from the top left, with rivets around it.
void MetalRing(engine::Painter& painter, Vec2 c, float outer, float inner, Color metal, int rivets)
{
    // The hole is cut out of the shape, so the metal fill leaves the middle alone and the caller
    // decides what appears there.
    const Shape ring = Shape::Circle(c, outer).Subtract(Shape::Circle(c, inner));
    const float line = OutlineWidth(outer);
    // The grown copy must be painted before the metal, which then covers all of it but the margin.
    painter.Fill(ring.Grown(line), Paint::Solid(Ink(metal)));
    painter.Fill(ring, Paint::Linear({c.x - outer, c.y - outer}, {c.x + 0.5f * outer, c.y + outer},
                                     engine::Lighter(metal, 0.5f), engine::Darker(metal, 0.35f)));
    const float middle = 0.5f * (outer + inner);
    for (int i = 0; i < rivets; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(rivets);
        // Rivets sit on the circle halfway between the two edges, starting at the right. For radii
        // 38 and 27 the band is 11 wide, the rivets lie at 32.5 and each has a radius of 2.42, so
        // they stay well inside the band. A count of zero skips the loop.
        Rivet(painter, {c.x + middle * std::cos(angle), c.y + middle * std::sin(angle)}, 0.22f * (outer - inner));
    }
}

} // namespace

void PaintLauncherBase(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const Vec2 c = Centre(image);
    const float s = Side(image);
    // The round platform the piece sits in: a recessed dish inside a riveted ring.
    painter.Fill(Shape::Circle({c.x + 0.01f * s, c.y + 0.02f * s}, 0.4f * s), Paint::Solid(Color{0, 0, 0, 0.3f}),
                 Blend::Over, 0.04f * s);
    MetalRing(painter, c, 0.38f * s, 0.27f * s, kSteel, 10);
    // The dish has the ring's inner radius, so the two meet without a gap. Painting it after the
    // ring also covers whatever part of the ring's outline reaches into the hole. The gradient is
    // centred below and right of the middle, away from the light, which makes the dish look
    // hollow.
    painter.Fill(Shape::Circle(c, 0.27f * s), Paint::Radial({c.x + 0.05f * s, c.y + 0.06f * s}, 0.3f * s,
                                                            engine::Rgb(0x2A3350), engine::Rgb(0x11162A)));
    // Aiming ticks along the upper half of the ring.
    for (int i = 0; i <= 8; ++i) {
        // y grows downwards, so angles from pi to two pi run over the top: tick 0 points left,
        // tick 4 straight up and tick 8 right, 22.5 degrees apart.
        const float angle = kPi + kPi * static_cast<float>(i) / 8.0f;
        const float r0 = 0.395f * s;
        // Ticks 0, 4 and 8 are longer and in the hazard colour. With a side of 200 the ticks start
        // at 79, just outside the ring's 76, and end at 92 or 86.
        const float r1 = (i % 4 == 0 ? 0.46f : 0.43f) * s;
        painter.Fill(Shape::Segment({c.x + r0 * std::cos(angle), c.y + r0 * std::sin(angle)},
                                    {c.x + r1 * std::cos(angle), c.y + r1 * std::sin(angle)},
                                    std::max(1.0f, 0.018f * s)),
                     Paint::Solid(i % 4 == 0 ? kHazard : engine::Rgb(0xC9D3E6)));
    }
}

void PaintBaseBottom(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const Vec2 c = Centre(image);
    const float s = Side(image);
    // The stand under the platform: a sloped pedestal with feet and a hazard band.
    const Shape stand = Shape::Polygon({{c.x - 0.22f * s, c.y + 0.05f * s},
                                        {c.x + 0.22f * s, c.y + 0.05f * s},
                                        {c.x + 0.36f * s, c.y + 0.44f * s},
                                        {c.x - 0.36f * s, c.y + 0.44f * s}})
                            .Grown(0.01f * s);
    Solid(painter, stand, kDarkSteel, OutlineWidth(0.4f * s));
    // The band is 0.8 of the side wide against 0.72 for the stand's foot, so it juts out on both
    // sides and has to be painted over the stand.
    const Shape band = Shape::RoundedRect({c.x - 0.4f * s, c.y + 0.33f * s, 0.8f * s, 0.1f * s}, 0.03f * s);
    Solid(painter, band, kHazard, OutlineWidth(0.3f * s));
    for (int i = 0; i < 7; ++i) {
        // Stripes start every 0.13 of the side and lean right by 0.05. The last begins at 0.38
        // right of centre and its top would reach 0.48, past the band's end at 0.4, so each stripe
        // is cut to the band. The cutting shape is shrunk by the outline's width to keep the
        // stripes off the edge.
        const float x = c.x - 0.4f * s + 0.13f * s * static_cast<float>(i);
        painter.Fill(Shape::Polygon({{x, c.y + 0.43f * s},
                                     {x + 0.05f * s, c.y + 0.43f * s},
                                     {x + 0.1f * s, c.y + 0.33f * s},
                                     {x + 0.05f * s, c.y + 0.33f * s}})
                         .Intersect(band.Grown(-OutlineWidth(0.3f * s))),
                     Paint::Solid(engine::Rgb(0x2A2A30)), Blend::Atop);
    }
    for (float side : {-1.0f, 1.0f}) {
        Rivet(painter, {c.x + side * 0.17f * s, c.y + 0.22f * s}, 0.025f * s);
    }
}

void PaintTurret(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const Vec2 c = Centre(image);
    const float s = Side(image);
    // A ring around the loaded piece and a barrel pointing up from it; turns about the centre.
    const float line = OutlineWidth(0.3f * s);
    // The barrel's lower end lies 0.21 of the side above the centre, between the ring's radii of
    // 0.19 and 0.25. The ring painted last therefore hides the joint without the barrel showing in
    // its hole; keep this in step when changing either size.
    const Shape barrel = Shape::RoundedRect({c.x - 0.075f * s, c.y - 0.47f * s, 0.15f * s, 0.26f * s}, 0.03f * s);
    const Shape muzzle = Shape::RoundedRect({c.x - 0.1f * s, c.y - 0.49f * s, 0.2f * s, 0.07f * s}, 0.025f * s);
    painter.Fill(barrel.Moved({0.01f * s, 0.02f * s}), Paint::Solid(Color{0, 0, 0, 0.3f}), Blend::Over, 0.02f * s);
    painter.Fill(barrel.Grown(line), Paint::Solid(Ink(kSteel)));
    // Light on the left and dark on the right makes the flat bar read as a round tube.
    painter.Fill(barrel, Paint::Linear({c.x - 0.075f * s, 0}, {c.x + 0.075f * s, 0}, engine::Rgb(0xE4EAF6),
                                       engine::Darker(kSteel, 0.3f)));
    for (int i = 0; i < 3; ++i) {
        // The bands start 0.38, 0.32 and 0.26 of the side above the centre. The lowest ends at
        // 0.238, so the ring covers part of it.
        const float y = c.y - 0.38f * s + 0.06f * s * static_cast<float>(i);
        painter.Fill(Shape::RoundedRect({c.x - 0.075f * s, y, 0.15f * s, 0.022f * s}, 0.0f).Intersect(barrel),
                     Paint::Solid(engine::WithAlpha(kHazard, 0.9f)), Blend::Atop);
    }
    painter.Fill(muzzle.Grown(line), Paint::Solid(Ink(kBrass)));
    painter.Fill(muzzle, Paint::Linear({0, c.y - 0.49f * s}, {0, c.y - 0.42f * s}, engine::Lighter(kBrass, 0.4f),
                                       engine::Darker(kBrass, 0.3f)));
    MetalRing(painter, c, 0.25f * s, 0.19f * s, kBrass, 8);
}

void PaintPorthole(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const Vec2 c = Centre(image);
    const float s = Side(image);
    // A round window: dark glass with a glint inside a riveted frame.
    painter.Fill(Shape::Circle(c, 0.36f * s),
                 Paint::Radial({c.x - 0.1f * s, c.y - 0.1f * s}, 0.45f * s, Color{0.45f, 0.6f, 0.85f, 0.35f},
                               Color{0.08f, 0.1f, 0.2f, 0.55f}));
    // With y downwards, 1.05 pi to 1.4 pi is the upper left of the glass, the same side the radial
    // gradient is lit from.
    painter.Fill(Shape::Arc(c, 0.28f * s, 1.05f * kPi, 1.4f * kPi, 0.04f * s), Paint::Solid(Color{1, 1, 1, 0.45f}));
    // The frame's inner radius equals the glass's radius, and it is painted last so that its edge
    // lies over the rim of the glass.
    MetalRing(painter, c, 0.48f * s, 0.36f * s, kSteel, 8);
}

void PaintPusher(engine::PixelImage& image)
{
    engine::Painter painter(image);
    // Apart from the overall length, the measures come from the height, so a longer bar gets more
    // stripes rather than wider ones.
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float line = std::max(1.0f, 0.06f * h);
    // A steel beam with a hazard-striped face and a pad on its pushing (left) end.
    const Shape beam = Shape::RoundedRect({0.5f * line, 0.18f * h, w - line, 0.64f * h}, 0.16f * h);
    Solid(painter, beam, kSteel, line);
    const Shape face = Shape::RoundedRect({0.3f * h, 0.34f * h, w - 0.6f * h, 0.32f * h}, 0.08f * h);
    painter.Fill(face, Paint::Solid(kHazard), Blend::Atop);
    const float step = 0.6f * h;
    // Stripes are half the step wide, so dark and yellow take equal shares: at height 50 the step
    // is 30 and a stripe 15. The loop starts left of the image and runs past its right end,
    // because the slanted stripes must also fill the corners; the intersection trims the excess.
    for (float x = -h; x < w + h; x += step) {
        painter.Fill(
            Shape::Polygon(
                {{x, 0.66f * h}, {x + 0.3f * h, 0.66f * h}, {x + 0.6f * h, 0.34f * h}, {x + 0.3f * h, 0.34f * h}})
                .Intersect(face),
            Paint::Solid(engine::Rgb(0x2A2A30)), Blend::Atop);
    }
    // The face's edge follows the stripes, otherwise their ends would cut into it.
    painter.Fill(face.Outline(std::max(1.0f, 0.03f * h)), Paint::Solid(Ink(kSteel)), Blend::Atop);
    Solid(painter, Shape::RoundedRect({0.5f * line, 0.05f * h, 0.22f * h, 0.9f * h}, 0.08f * h), kDarkSteel, line);
    // The lightening is limited to the beam's shape, so the pad, which is taller, is lightened
    // only where it overlaps the beam.
    painter.Fill(Shape::RoundedRect({0, 0, w, 0.5f * h}, 0.0f).Intersect(beam), Paint::Solid(Color{1, 1, 1, 0.12f}),
                 Blend::Atop);
}

void PaintRobot(engine::PixelImage& image, int frame)
{
    engine::Painter painter(image);
    const Vec2 c = Centre(image);
    const float s = Side(image);
    const float line = OutlineWidth(0.3f * s);
    const Color body = engine::Rgb(0x6FA8DC);
    // Legs first: they swing through four steps of a walk.
    const std::array<float, 4> swing{0.0f, 0.07f, 0.0f, -0.07f};
    // Frames repeat every four. In frames 0 and 2 the legs stand straight, in 1 and 3 they swing
    // to opposite extremes.
    const float step = swing[static_cast<std::size_t>(frame % 4)] * s;
    // Odd frames lift the body, since a negative y offset moves up. Parts above the feet must
    // include this offset or they would come loose from the torso.
    const float bob = (frame % 2 == 1 ? -0.015f : 0.0f) * s;
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 hip{c.x + side * 0.11f * s, c.y + 0.2f * s + bob};
        // The foot leaves out the bob and so stays on the ground while the hip rises. Multiplying
        // by the side moves the feet in opposite directions: with a side of 100 they stand 18
        // either side of the centre in frame 1 and 4 in frame 3.
        const Vec2 foot{hip.x + side * step, c.y + 0.42f * s};
        painter.Fill(Shape::Segment(hip, foot, 0.08f * s).Grown(line), Paint::Solid(Ink(kDarkSteel)));
        painter.Fill(Shape::Segment(hip, foot, 0.08f * s), Paint::Solid(kDarkSteel));
        Solid(painter, Shape::RoundedRect({foot.x - 0.08f * s, foot.y - 0.02f * s, 0.16f * s, 0.07f * s}, 0.03f * s),
              kDarkSteel, line);
    }
    // Body with a hazard belt and a dial, then the head with its visor eye and antenna.
    const Shape torso = Shape::RoundedRect({c.x - 0.2f * s, c.y - 0.05f * s + bob, 0.4f * s, 0.28f * s}, 0.06f * s);
    // The hips lie inside the torso, so painting it after the legs hides their upper ends.
    Solid(painter, torso, body, line);
    painter.Fill(
        Shape::RoundedRect({c.x - 0.2f * s, c.y + 0.15f * s + bob, 0.4f * s, 0.04f * s}, 0.0f).Intersect(torso),
        Paint::Solid(kHazard), Blend::Atop);
    Ball(painter, {c.x, c.y + 0.05f * s + bob}, 0.05f * s, engine::Rgb(0xFF6A5A));
    // The head's parts are placed from this height, which already holds the bob. The head is
    // painted after the neck and antenna to cover the ends that run into it.
    const float headY = c.y - 0.24f * s + bob;
    const Shape neck = Shape::RoundedRect({c.x - 0.05f * s, headY + 0.08f * s, 0.1f * s, 0.1f * s}, 0.02f * s);
    Solid(painter, neck, kDarkSteel, line);
    painter.Fill(Shape::Segment({c.x, headY - 0.12f * s}, {c.x, headY - 0.22f * s}, std::max(1.0f, 0.02f * s)),
                 Paint::Solid(Ink(kDarkSteel)));
    Ball(painter, {c.x, headY - 0.23f * s}, 0.035f * s, engine::Rgb(0xFF5A5A));
    const Shape head = Shape::RoundedRect({c.x - 0.17f * s, headY - 0.13f * s, 0.34f * s, 0.25f * s}, 0.08f * s);
    Solid(painter, head, body, line);
    const Shape visor = Shape::RoundedRect({c.x - 0.13f * s, headY - 0.06f * s, 0.26f * s, 0.11f * s}, 0.05f * s);
    painter.Fill(visor, Paint::Solid(engine::Rgb(0x1B2440)));
    // The eyes drift from left to right over the four frames, by -0.03, -0.01, 0.01 and 0.03 of
    // the side. At the furthest an eye reaches 0.11 from the centre, still within the visor's
    // 0.13.
    const float look = (frame % 4 - 1.5f) * 0.02f * s;
    painter.Fill(Shape::Circle({c.x - 0.05f * s + look, headY - 0.005f * s}, 0.03f * s),
                 Paint::Solid(engine::Rgb(0x7CF3FF)));
    painter.Fill(Shape::Circle({c.x + 0.05f * s + look, headY - 0.005f * s}, 0.03f * s),
                 Paint::Solid(engine::Rgb(0x7CF3FF)));
    Gloss(painter, {c.x, headY}, 0.17f * s, 0.5f);
}

void PaintRobotArm(engine::PixelImage& image)
{
    engine::Painter painter(image);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    // Lengths along the arm follow the height while thicknesses follow the shorter side, so a
    // taller image gives a longer arm, not a fatter one.
    const float s = std::min(w, h);
    const float line = OutlineWidth(0.3f * s);
    // The shoulder at the top centre, the arm straight down, the open claw at the bottom.
    const Vec2 shoulder{0.5f * w, 0.1f * h};
    const Vec2 wrist{0.5f * w, 0.68f * h};
    painter.Fill(Shape::Segment(shoulder, wrist, 0.1f * s).Grown(line), Paint::Solid(Ink(kDarkSteel)));
    painter.Fill(Shape::Segment(shoulder, wrist, 0.1f * s),
                 Paint::Linear({0.45f * w, 0}, {0.55f * w, 0}, engine::Lighter(kSteel, 0.4f), kDarkSteel));
    for (float side : {-1.0f, 1.0f}) {
        // Each finger bends outwards and then back in, mirrored by the side. Its tip ends at 0.96
        // of the height, close to the bottom edge.
        const std::vector<Vec2> finger{{wrist.x + side * 0.04f * s, wrist.y},
                                       {wrist.x + side * 0.2f * s, wrist.y + 0.12f * h},
                                       {wrist.x + side * 0.12f * s, wrist.y + 0.28f * h}};
        painter.Fill(Shape::Polyline(finger, 0.06f * s).Grown(line), Paint::Solid(Ink(kSteel)));
        painter.Fill(Shape::Polyline(finger, 0.06f * s), Paint::Solid(kSteel));
    }
    // The joints come last so that they cover the arm's ends and the roots of the fingers.
    Ball(painter, shoulder, 0.08f * s, kBrass);
    Ball(painter, wrist, 0.07f * s, kBrass);
}

} // namespace tarvo::art
