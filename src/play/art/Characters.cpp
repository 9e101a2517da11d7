// The seven characters and the skull: shaded faces, each with its own colour and silhouette.
#include "play/art/ArtDesigns.h"

#include "play/art/ArtLibrary.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvo::art {

namespace {

// Blue, red, green, cyan, yellow, orange, purple: far apart in hue and in lightness, and every
// character also has its own silhouette (tuft, horns, sprout, antenna, curl, ears, spikes).
const Color kCharacterColors[7] = {
    engine::Rgb(0x2F6BE6), engine::Rgb(0xE0184A), engine::Rgb(0x3DBE3A), engine::Rgb(0x2BD0D8),
    engine::Rgb(0xFFE23A), engine::Rgb(0xFF9414), engine::Rgb(0xA23FD6),
};

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kPupil{0.09f, 0.07f, 0.14f, 1.0f};
const Color kMouth{0.45f, 0.05f, 0.12f, 1.0f};
const Color kTongue{0.98f, 0.45f, 0.5f, 1.0f};

// Features are placed and sized as multiples of radius from centre, so a face scales as a whole,
// and base also supplies the ink for its lines. A painter may hand its helpers a changed Face, as
// PaintSpike does with a smaller one.
struct Face {
    Vec2 centre;
    float radius;
    Color base;
};

// One eye of the given half-size: open, shut, looking aside or smiling, per the frame.
void Eye(engine::Painter& painter, const Face& face, Vec2 at, Vec2 size, int frame)
{
    const Color ink = Ink(face.base);
    const float line = std::max(1.0f, face.radius * 0.07f);
    // Blink and happy draw a single ink curve and return before the eyeball. Their arcs cover
    // opposite halves of the circle, 0.15 to 0.85 pi and 1.15 to 1.85 pi, so the two curves bend
    // opposite ways.
    if (frame == kFrameBlink) {
        painter.Fill(Shape::Arc(at, size.x * 0.85f, 0.15f * kPi, 0.85f * kPi, line), Paint::Solid(ink));
        return;
    }
    if (frame == kFrameHappy) {
        painter.Fill(Shape::Arc({at.x, at.y + 0.35f * size.y}, size.x * 0.85f, 1.15f * kPi, 1.85f * kPi, line * 1.1f),
                     Paint::Solid(ink));
        return;
    }
    const Shape white = Shape::Ellipse(at, size);
    painter.Fill(white.Grown(line * 0.7f), Paint::Solid(ink));
    painter.Fill(white,
                 Paint::Linear({at.x, at.y - size.y}, {at.x, at.y + size.y}, kWhite, Color{0.85f, 0.88f, 0.95f, 1}));
    // The resting gaze; frames that match no case below keep it. Offsets are fractions of the
    // eye's half-size and y grows downwards, so the worried -0.42 looks up.
    Vec2 look{0.1f * size.x, 0.1f * size.y};
    if (frame == kFrameLookLeft) {
        look = {-0.48f * size.x, 0.1f * size.y};
    } else if (frame == kFrameLookRight) {
        look = {0.48f * size.x, 0.1f * size.y};
    } else if (frame == kFrameWorried) {
        look = {0.0f, -0.42f * size.y};
    }
    const float pupil = 0.52f * std::min(size.x, size.y);
    const Vec2 p{at.x + look.x, at.y + look.y};
    // A sideways gaze moves the pupil 0.48 of the half-width and its radius can be 0.52 of it,
    // which adds up to the very edge. With the slight drop it would cross the curve, hence the cut
    // to the white.
    painter.Fill(Shape::Circle(p, pupil).Intersect(white), Paint::Solid(kPupil));
    painter.Fill(Shape::Circle({p.x - 0.35f * pupil, p.y - 0.4f * pupil}, 0.32f * pupil), Paint::Solid(kWhite));
}

// Happy opens the mouth, worried draws a zigzag, and any other frame, blink and side glances
// included, gets the plain curve. On the open mouth, width stretches the opening only sideways:
// 1.25 makes it 0.425 radii to each side at the same height.
void Mouth(engine::Painter& painter, const Face& face, float width, int frame)
{
    const Color ink = Ink(face.base);
    const float r = face.radius;
    const float line = std::max(1.0f, r * 0.075f);
    const Vec2 c{face.centre.x, face.centre.y + 0.3f * r};
    if (frame == kFrameHappy) {
        const Shape open = Shape::Ellipse({c.x, c.y}, {0.34f * r * width, 0.24f * r})
                               .Intersect(Shape::RoundedRect({c.x - r, c.y - 0.02f * r, 2 * r, r}, 0));
        painter.Fill(open.Grown(line * 0.6f), Paint::Solid(ink));
        painter.Fill(open, Paint::Solid(kMouth));
        // The tongue's circle spans 0.10 to 0.44 radii below the mouth's centre, past the
        // opening's lower end at 0.24, so it is cut to the opening.
        painter.Fill(Shape::Circle({c.x, c.y + 0.27f * r}, 0.17f * r).Intersect(open), Paint::Solid(kTongue));
        return;
    }
    if (frame == kFrameWorried) {
        painter.Fill(Shape::Polyline({{c.x - 0.2f * r * width, c.y + 0.05f * r},
                                      {c.x - 0.07f * r * width, c.y - 0.03f * r},
                                      {c.x + 0.07f * r * width, c.y + 0.05f * r},
                                      {c.x + 0.2f * r * width, c.y - 0.03f * r}},
                                     line),
                     Paint::Solid(ink));
        return;
    }
    painter.Fill(Shape::Arc({c.x, c.y - 0.2f * r}, 0.26f * r * width, 0.22f * kPi, 0.78f * kPi, line),
                 Paint::Solid(ink));
}

// Cheeks and brows that only some characters have.
void Cheeks(engine::Painter& painter, const Face& face, Color blush)
{
    // The blush is blended atop what is already there, so the ball has to come first; PaintSunny
    // calls this after Ball and before the eyes.
    const float r = face.radius;
    for (float side : {-1.0f, 1.0f}) {
        painter.Fill(
            Shape::Ellipse({face.centre.x + side * 0.56f * r, face.centre.y + 0.22f * r}, {0.15f * r, 0.09f * r}),
            Paint::Solid(blush), Blend::Atop, std::max(1.0f, 0.06f * r));
    }
}

void Brows(engine::Painter& painter, const Face& face, float eyeSpacing, float tilt, int frame)
{
    const float r = face.radius;
    const float line = std::max(1.0f, r * 0.085f);
    // A worried face lifts the inner ends whatever the character's usual brows are.
    const float lift = frame == kFrameWorried ? -0.12f * r : tilt * r;
    for (float side : {-1.0f, 1.0f}) {
        // eyeSpacing has to match the spacing given to TwoEyes. With 0.32 the brow runs from 0.16
        // to 0.50 radii, across an eye centred at 0.32.
        const float inner = face.centre.x + side * (eyeSpacing - 0.16f) * r;
        const float outer = face.centre.x + side * (eyeSpacing + 0.18f) * r;
        const float y = face.centre.y - 0.45f * r;
        // A positive lift lowers the inner end and raises the outer one by half as much. The tilt
        // of 0.12 in PaintZod gives a stern slant, the worried -0.12 reverses it, and 0 in
        // PaintSpike leaves the brows level.
        painter.Fill(Shape::Segment({inner, y + lift}, {outer, y - 0.5f * lift}, line), Paint::Solid(Ink(face.base)));
    }
}

void TwoEyes(engine::Painter& painter, const Face& face, float spacing, Vec2 size, int frame)
{
    // Spacing and size come in as fractions of the radius and leave as pixels, the unit Eye works
    // in.
    for (float side : {-1.0f, 1.0f}) {
        Eye(painter, face, {face.centre.x + side * spacing * face.radius, face.centre.y - 0.1f * face.radius},
            {size.x * face.radius, size.y * face.radius}, frame);
    }
}

// A shape outlined in ink and filled with a shaded version of colour, for hair, horns and ears.
void Part(engine::Painter& painter, const Shape& shape, Color color, float radius)
{
    Solid(painter, shape, color, OutlineWidth(radius));
}

// The tuft comes after the ball because its base, 0.56 to 0.7 radii above the centre, lies on the
// forehead and must cover it.
void PaintJake(engine::Painter& painter, const Face& f, int frame)
{
    const float r = f.radius;
    const Vec2 c = f.centre;
    Ball(painter, c, r, f.base);
    // A tuft of three spikes of hair over the forehead.
    const Shape tuft = Shape::Polygon({{c.x - 0.45f * r, c.y - 0.7f * r},
                                       {c.x - 0.36f * r, c.y - 1.12f * r},
                                       {c.x - 0.14f * r, c.y - 0.92f * r},
                                       {c.x + 0.02f * r, c.y - 1.2f * r},
                                       {c.x + 0.16f * r, c.y - 0.92f * r},
                                       {c.x + 0.4f * r, c.y - 1.14f * r},
                                       {c.x + 0.45f * r, c.y - 0.7f * r},
                                       {c.x, c.y - 0.56f * r}});
    Part(painter, tuft, engine::Darker(f.base, 0.25f), r);
    TwoEyes(painter, f, 0.33f, {0.22f, 0.28f}, frame);
    Mouth(painter, f, 1.0f, frame);
}

// The horns go before the ball. Two corners of each triangle lie about 0.95 radii out, so the ball
// hides them, and the tip at 1.5 radii stands clear. Multiplying x by side mirrors the shape.
void PaintZod(engine::Painter& painter, const Face& f, int frame)
{
    const float r = f.radius;
    const Vec2 c = f.centre;
    const Color horn = engine::Rgb(0xF4E6C4);
    for (float side : {-1.0f, 1.0f}) {
        Part(painter,
             Shape::Polygon({{c.x + side * 0.62f * r, c.y - 0.72f * r},
                             {c.x + side * 1.16f * r, c.y - 0.98f * r},
                             {c.x + side * 0.9f * r, c.y - 0.3f * r}}),
             horn, r);
    }
    Ball(painter, c, r, f.base);
    TwoEyes(painter, f, 0.32f, {0.21f, 0.24f}, frame);
    Brows(painter, f, 0.32f, 0.12f, frame);
    Mouth(painter, f, 1.1f, frame);
}

void PaintMidoribe(engine::Painter& painter, const Face& f, int frame)
{
    const float r = f.radius;
    const Vec2 c = f.centre;
    Ball(painter, c, r, f.base);
    const float line = OutlineWidth(r);
    // The stem goes before the leaves, whose inner ends meet close to it: the right leaf has its
    // centre at 0.42 and a half-length of 0.42, the left one 0.2 and 0.2.
    painter.Fill(Shape::Polyline({{c.x, c.y - 0.9f * r}, {c.x + 0.05f * r, c.y - 1.12f * r}}, 2.2f * line),
                 Paint::Solid(Ink(f.base)));
    const Color leaf = engine::Rgb(0x8BE04A);
    Part(painter, Shape::Ellipse({c.x + 0.42f * r, c.y - 1.06f * r}, {0.42f * r, 0.15f * r}, -0.3f), leaf, r);
    Part(painter, Shape::Ellipse({c.x - 0.2f * r, c.y - 1.06f * r}, {0.2f * r, 0.09f * r}, 0.5f), leaf, r);
    TwoEyes(painter, f, 0.34f, {0.25f, 0.3f}, frame);
    Mouth(painter, f, 0.8f, frame);
}

void PaintGeji(engine::Painter& painter, const Face& f, int frame)
{
    const float r = f.radius;
    const Vec2 c = f.centre;
    const float line = OutlineWidth(r);
    // The antenna starts 0.7 radii up while the body's top is at 0.84, so the body painted next
    // hides its foot.
    painter.Fill(
        Shape::Polyline(
            {{c.x + 0.1f * r, c.y - 0.7f * r}, {c.x + 0.2f * r, c.y - 0.95f * r}, {c.x + 0.05f * r, c.y - 1.12f * r}},
            2.0f * line),
        Paint::Solid(Ink(f.base)));
    // A wide, soft jelly of a body with a drip at the bottom.
    const Shape body = Shape::Ellipse({c.x, c.y + 0.06f * r}, {1.12f * r, 0.9f * r})
                           .Union(Shape::Ellipse({c.x - 0.45f * r, c.y + 0.9f * r}, {0.16f * r, 0.2f * r}));
    // Repeats Ball's layers of shadow, ink, inset gradient and gloss by hand, since the silhouette
    // is no circle. The union gives body and drip one continuous outline with no line between
    // them.
    painter.Fill(body.Moved({0.04f * r, 0.08f * r}), Paint::Solid(Color{0, 0, 0, 0.25f}), Blend::Over, 0.12f * r);
    painter.Fill(body, Paint::Solid(Ink(f.base)));
    painter.Fill(body.Grown(-line), Paint::Radial({c.x - 0.4f * r, c.y - 0.4f * r}, 1.7f * r,
                                                  engine::Lighter(f.base, 0.2f), Shade(f.base), 0.4f * r));
    Gloss(painter, c, r, 0.85f);
    // Painted after the antenna to cover its tip, which lies 0.06 radii from the centre of this
    // 0.13 ball.
    Ball(painter, {c.x + 0.05f * r, c.y - 1.06f * r}, 0.13f * r, engine::Rgb(0xFF5FA8));
    // One big eye in the middle.
    Eye(painter, f, {c.x, c.y - 0.12f * r}, {0.4f * r, 0.36f * r}, frame);
    Mouth(painter, f, 0.9f, frame);
}

void PaintSunny(engine::Painter& painter, const Face& f, int frame)
{
    const float r = f.radius;
    const Vec2 c = f.centre;
    // Two round buns of hair high on the sides.
    const Color hair = engine::Rgb(0xC8701E);
    for (float side : {-1.0f, 1.0f}) {
        // A bun is centred almost on the head's rim, 0.996 radii out, so the head painted
        // afterwards hides its inner part.
        const Vec2 bun{c.x + side * 0.78f * r, c.y - 0.62f * r};
        Ball(painter, bun, 0.3f * r, hair);
    }
    Ball(painter, c, r, f.base);
    Cheeks(painter, f, Color{1.0f, 0.45f, 0.35f, 0.55f});
    TwoEyes(painter, f, 0.3f, {0.2f, 0.26f}, frame);
    Mouth(painter, f, 1.25f, frame);
}

void PaintMildred(engine::Painter& painter, const Face& f, int frame)
{
    const float r = f.radius;
    const Vec2 c = f.centre;
    for (float side : {-1.0f, 1.0f}) {
        // The ear and its pink inside both go before the ball, which covers their lower corners at
        // about 0.92 to 0.95 radii.
        const std::vector<Vec2> ear{{c.x + side * 0.18f * r, c.y - 0.9f * r},
                                    {c.x + side * 0.8f * r, c.y - 1.14f * r},
                                    {c.x + side * 0.82f * r, c.y - 0.45f * r}};
        Part(painter, Shape::Polygon(ear), f.base, r);
        painter.Fill(Shape::Polygon({{c.x + side * 0.36f * r, c.y - 0.86f * r},
                                     {c.x + side * 0.72f * r, c.y - 1.0f * r},
                                     {c.x + side * 0.72f * r, c.y - 0.62f * r}}),
                     Paint::Solid(engine::Rgb(0xFFB3B8)));
    }
    Ball(painter, c, r, f.base);
    TwoEyes(painter, f, 0.33f, {0.2f, 0.27f}, frame);
    // Lashes on the outer corners of open eyes.
    if (frame != kFrameBlink && frame != kFrameHappy) {
        const float line = std::max(1.0f, r * 0.06f);
        for (float side : {-1.0f, 1.0f}) {
            // Sits near the eye's outer rim, at 0.33 + 0.20 = 0.53 radii, so changing the spacing
            // or size passed to TwoEyes means moving this too.
            const Vec2 corner{c.x + side * 0.52f * r, c.y - 0.28f * r};
            painter.Fill(Shape::Segment(corner, {corner.x + side * 0.14f * r, corner.y - 0.1f * r}, line),
                         Paint::Solid(Ink(f.base)));
        }
    }
    // Whiskers.
    const float whisker = std::max(1.0f, r * 0.04f);
    for (float side : {-1.0f, 1.0f}) {
        // The factor 1.6 at the outer end makes the pair fan out: 0.12 radii apart near the mouth,
        // 0.19 at the tips.
        for (float dy : {-0.04f, 0.08f}) {
            painter.Fill(Shape::Segment({c.x + side * 0.5f * r, c.y + (0.2f + dy) * r},
                                        {c.x + side * 0.85f * r, c.y + (0.16f + 1.6f * dy) * r}, whisker),
                         Paint::Solid(engine::WithAlpha(Ink(f.base), 0.7f)));
        }
    }
    Mouth(painter, f, 0.7f, frame);
}

void PaintSpike(engine::Painter& painter, const Face& f, int frame)
{
    // No hair to make room for: the spiky ball sits in the middle of the square.
    const Vec2 c{f.centre.x, f.centre.y - 0.11f * f.radius};
    // Tips reach 1.08 radii and the ball 0.9, so 0.18 of a spike shows. The valleys lie at 0.92 *
    // 0.9 = 0.83, under the ball, which therefore has to be painted after the star.
    const float outer = f.radius * 1.08f;
    const float body = f.radius * 0.9f;
    std::vector<Vec2> star;
    const int spikes = 12;
    for (int i = 0; i < 2 * spikes; ++i) {
        // Starting a quarter turn back points the first spike straight up.
        const float angle = kPi * static_cast<float>(i) / spikes - 0.5f * kPi;
        const float reach = i % 2 == 0 ? outer : body * 0.92f;
        star.push_back({c.x + reach * std::cos(angle), c.y + reach * std::sin(angle)});
    }
    Part(painter, Shape::Polygon(star), engine::Darker(f.base, 0.3f), f.radius);
    // Eyes, brows and mouth take their scale from the smaller, raised ball; given f they would sit
    // too low and come out too large.
    const Face face{c, body, f.base};
    Ball(painter, c, body, f.base);
    TwoEyes(painter, face, 0.34f, {0.22f, 0.2f}, frame);
    Brows(painter, face, 0.34f, 0.0f, frame);
    Mouth(painter, face, 1.0f, frame);
}

} // namespace

// The shorter side sets the scale, so a design keeps its proportions in a cell that is not square.
// In a 100 by 100 cell the ball has its centre at 55 and radius 42, so it spans 13 to 97, and the
// highest tuft, 1.2 radii up, still ends at 4.6.
void PaintCharacter(engine::PixelImage& image, int kind, int frame)
{
    engine::Painter painter(image);
    const float size = static_cast<float>(std::min(image.width, image.height));
    // Room above the ball for hair, horns and ears; the ball still nearly fills the cell.
    const Face face{{0.5f * image.width, 0.5f * image.height + 0.05f * size},
                    0.42f * size,
                    kCharacterColors[std::clamp(kind, 0, 6)]};
    // A kind above 6 takes the last colour through the clamp and the last painter through default,
    // so the two agree.
    switch (kind) {
    case 0:
        PaintJake(painter, face, frame);
        break;
    case 1:
        PaintZod(painter, face, frame);
        break;
    case 2:
        PaintMidoribe(painter, face, frame);
        break;
    case 3:
        PaintGeji(painter, face, frame);
        break;
    case 4:
        PaintSunny(painter, face, frame);
        break;
    case 5:
        PaintMildred(painter, face, frame);
        break;
    default:
        PaintSpike(painter, face, frame);
        break;
    }
}

// Frame 1 lights the eyes red, 2 drops the jaw and 3 shifts the glance; any other frame gives the
// resting skull.
void PaintSkull(engine::PixelImage& image, int frame)
{
    engine::Painter painter(image);
    const float size = static_cast<float>(std::min(image.width, image.height));
    const Vec2 c{0.5f * image.width, 0.47f * image.height};
    const float r = 0.4f * size;
    const Color bone = engine::Rgb(0xEDE8DA);
    const Color ink = Ink(engine::Rgb(0x6A6470));
    const float line = OutlineWidth(r);
    // At radius 40 the jaw drops 4.8 pixels. The teeth add the same offset to stay with it.
    const float jawDrop = frame == 2 ? 0.12f * r : 0.0f;
    // The jaw first, so the cranium overlaps it.
    const Shape jaw = Shape::RoundedRect({c.x - 0.52f * r, c.y + 0.45f * r + jawDrop, 1.04f * r, 0.55f * r}, 0.22f * r);
    painter.Fill(jaw.Moved({0.04f * r, 0.08f * r}), Paint::Solid(Color{0, 0, 0, 0.25f}), Blend::Over, 0.12f * r);
    // Here the ink is grown outwards, unlike Ball's inset outline, so the skull ends up one line
    // width larger than its shapes on every side.
    painter.Fill(jaw.Grown(line), Paint::Solid(ink));
    painter.Fill(jaw, Paint::Linear({c.x, c.y}, {c.x, c.y + 1.1f * r}, bone, engine::Rgb(0xB8B2A4)));
    for (int i = -2; i <= 2; ++i) {
        const float x = c.x + 0.19f * r * static_cast<float>(i);
        painter.Fill(
            Shape::Segment({x, c.y + 0.62f * r + jawDrop}, {x, c.y + 0.86f * r + jawDrop}, std::max(1.0f, 0.05f * r)),
            Paint::Solid(ink));
    }
    if (frame == 2) {
        painter.Fill(Shape::RoundedRect({c.x - 0.42f * r, c.y + 0.5f * r, 0.84f * r, jawDrop + 0.06f * r}, 0.04f * r),
                     Paint::Solid(engine::Rgb(0x2A1E2E)));
    }
    // Joining circle and box first gives them one outline, with no line across the face where they
    // meet.
    const Shape cranium =
        Shape::Circle(c, r).Union(Shape::RoundedRect({c.x - 0.66f * r, c.y, 1.32f * r, 0.66f * r}, 0.3f * r));
    painter.Fill(cranium.Moved({0.04f * r, 0.08f * r}), Paint::Solid(Color{0, 0, 0, 0.25f}), Blend::Over, 0.12f * r);
    painter.Fill(cranium.Grown(line), Paint::Solid(ink));
    painter.Fill(cranium, Paint::Radial({c.x - 0.35f * r, c.y - 0.4f * r}, 1.6f * r, engine::Rgb(0xFFFEF6),
                                        engine::Rgb(0xA9A293)));
    Gloss(painter, c, r, 0.7f);
    // Sockets: deep, with a glint that glows in frame 1 and looks aside in frame 3.
    const Color socket = engine::Rgb(0x2A1E2E);
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 at{c.x + side * 0.34f * r, c.y + 0.08f * r};
        painter.Fill(Shape::Ellipse(at, {0.24f * r, 0.26f * r}, side * 0.25f), Paint::Solid(socket));
        // The glance is not multiplied by side, so both glints move the same way, while the tilt
        // of the sockets above is mirrored.
        const Vec2 glint{at.x + (frame == 3 ? 0.09f * r : 0.0f), at.y + 0.02f * r};
        const Color glow = frame == 1 ? Color{1.0f, 0.25f, 0.2f, 1.0f} : Color{0.85f, 0.9f, 1.0f, 0.9f};
        const float glintRadius = (frame == 1 ? 0.1f : 0.065f) * r;
        // The soft halo goes under the sharp glint. In frame 1 both grow, the glint from 0.065 to
        // 0.1 radii.
        painter.Fill(Shape::Circle(glint, glintRadius * 1.8f), Paint::Solid(engine::WithAlpha(glow, 0.3f)), Blend::Over,
                     glintRadius);
        painter.Fill(Shape::Circle(glint, glintRadius), Paint::Solid(glow));
    }
    painter.Fill(
        Shape::Polygon({{c.x - 0.09f * r, c.y + 0.48f * r}, {c.x + 0.09f * r, c.y + 0.48f * r}, {c.x, c.y + 0.3f * r}}),
        Paint::Solid(socket));
    // A crack on the crown.
    painter.Fill(Shape::Polyline({{c.x + 0.2f * r, c.y - 0.97f * r},
                                  {c.x + 0.28f * r, c.y - 0.75f * r},
                                  {c.x + 0.18f * r, c.y - 0.6f * r},
                                  {c.x + 0.3f * r, c.y - 0.45f * r}},
                                 std::max(1.0f, 0.045f * r)),
                 Paint::Solid(engine::WithAlpha(ink, 0.8f)), Blend::Atop);
}

} // namespace tarvo::art
