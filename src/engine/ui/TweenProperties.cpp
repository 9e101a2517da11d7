// Tweens of user-interface properties: anchored position, paths, scale, turns, alpha and fill.
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Tweener.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

namespace {

// Property bits of a tween channel: a tween replaces the one playing on any bit it shares.
constexpr unsigned kPositionX = 1u << 0;
// MoveX and MoveY hold one bit each, so both can play on the same rectangle at once. Move and
// MovePath claim both bits and so replace either of them.
constexpr unsigned kPositionY = 1u << 1;
constexpr unsigned kScale = 1u << 2;
constexpr unsigned kAlpha = 1u << 3;
constexpr unsigned kFill = 1u << 4;
constexpr unsigned kRotation = 1u << 5;

// Points of each curve segment measured for an even speed along a path.
constexpr int kSamplesPerSegment = 10;

// At p of 1 or more the end itself is returned, because from + (to - from) * p can miss it by a
// rounding error. An ease that overshoots past 1 is therefore held at the end, while a p below 0
// still runs out behind the start.
float Lerp(float from, float to, float p)
{
    return p >= 1.0f ? to : from + (to - from) * p;
}

Vec2 Lerp(Vec2 from, Vec2 to, float p)
{
    return {Lerp(from.x, to.x, p), Lerp(from.y, to.y, p)};
}

// The curve through p1 and p2, with p0 and p3 as the neighbours that bend it, at t in 0..1.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        // At t = 0 only 0.5 * 2b is left, which is b. At t = 1 the terms of a, b and d cancel and
        // leave c. Neighbouring segments therefore meet exactly at the shared point.
        return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                       (3.0f * b - a - 3.0f * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

// A path as a polyline with the distance along it at each point.
struct Polyline {
    // Both vectors have the same length. The distances start at 0 and never fall, which the binary
    // search in At relies on.
    std::vector<Vec2> points;
    std::vector<float> distance;

    Vec2 At(float p) const
    {
        // A path of one point has no segment to measure, so that point is the answer for every p.
        // There must be at least one point, which BuildPath ensures by putting the start first.
        if (p >= 1.0f || points.size() < 2) {
            return points.back();
        }
        const float wanted = std::max(0.0f, p) * distance.back();
        // Finds the first point lying further along than wanted. With distances 0, 10, 30 and p =
        // 0.5, wanted is 15, i is 2 and the result lies (15 - 10) / 20 = 0.25 of the way from
        // point 1 to point 2. The clamp keeps i - 1 and i valid when the search runs off the end.
        const auto next = std::upper_bound(distance.begin(), distance.end(), wanted);
        const std::size_t i = std::clamp<std::size_t>(next - distance.begin(), 1, points.size() - 1);
        const float span = distance[i] - distance[i - 1];
        // The span is zero when the path ends in two equal points and the search was clamped to
        // them. Taking 1 then avoids a division by zero.
        return Lerp(points[i - 1], points[i], span > 0.0f ? (wanted - distance[i - 1]) / span : 1.0f);
    }
};

Polyline BuildPath(Vec2 start, const std::vector<Vec2>& through, PathKind kind)
{
    std::vector<Vec2> keys{start};
    keys.insert(keys.end(), through.begin(), through.end());
    Polyline line;
    if (kind == PathKind::Linear || keys.size() < 2) {
        line.points = keys;
    } else {
        line.points.push_back(keys.front());
        // The first and last segments have no outer neighbour, so the end key stands in for it.
        // Each segment adds ten points after the opening one: three keys make two segments and 21
        // points.
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
            const Vec2 before = keys[i == 0 ? 0 : i - 1];
            const Vec2 after = keys[std::min(i + 2, keys.size() - 1)];
            for (int s = 1; s <= kSamplesPerSegment; ++s) {
                const float t = static_cast<float>(s) / kSamplesPerSegment;
                // The last sample takes the key itself, so that rounding in the curve can't move
                // the path off a given point.
                line.points.push_back(s == kSamplesPerSegment ? keys[i + 1]
                                                              : CatmullRom(before, keys[i], keys[i + 1], after, t));
            }
        }
    }
    line.distance.push_back(0.0f);
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Vec2 a = line.points[i - 1];
        const Vec2 b = line.points[i];
        line.distance.push_back(line.distance.back() + std::hypot(b.x - a.x, b.y - a.y));
    }
    return line;
}

// A tween of a value (float or Vec2) reached through a getter and a setter, from its value when
// the tween starts.
template <class Value, class Get, class Set>
Tween DriveValue(Tweener& tweener, Component& owner, unsigned property, Value to, float seconds, Get get, Set set)
{
    // The start value is shared by the two callbacks: begin writes it when the tween starts and
    // apply reads it on each step. The getters and setters hold plain references to the component,
    // which is why the owner's object is passed as the target that binds the tween's lifetime.
    auto from = std::make_shared<Value>();
    return tweener.Drive(
        &owner.GetGameObject(), {&owner, property}, seconds, [from, get] { *from = get(); },
        [from, to, set](float p) { set(Lerp(*from, to, p)); });
}

template <class Graphic> Tween FadeColor(Tweener& tweener, Graphic& graphic, float alpha, float seconds)
{
    return DriveValue(
        tweener, graphic, kAlpha, alpha, seconds, [&graphic] { return graphic.GetColor().a; },
        [&graphic](float value) {
            // The colour is read afresh on every step and only its alpha replaced, so a change of
            // red, green or blue made during the fade is kept.
            Color color = graphic.GetColor();
            color.a = value;
            graphic.SetColor(color);
        });
}

} // namespace

Tween Tweener::Move(RectTransform& rect, Vec2 to, float seconds)
{
    return DriveValue(
        *this, rect, kPositionX | kPositionY, to, seconds, [&rect] { return rect.anchoredPosition; },
        [&rect](Vec2 value) { rect.anchoredPosition = value; });
}

Tween Tweener::MoveX(RectTransform& rect, float x, float seconds)
{
    return DriveValue(
        *this, rect, kPositionX, x, seconds, [&rect] { return rect.anchoredPosition.x; },
        [&rect](float value) { rect.anchoredPosition.x = value; });
}

Tween Tweener::MoveY(RectTransform& rect, float y, float seconds)
{
    return DriveValue(
        *this, rect, kPositionY, y, seconds, [&rect] { return rect.anchoredPosition.y; },
        [&rect](float value) { rect.anchoredPosition.y = value; });
}

Tween Tweener::MovePath(RectTransform& rect, std::vector<Vec2> points, float seconds, PathKind kind)
{
    // The path is built in begin rather than here, since its first point is the position the
    // rectangle has when the tween starts. With no points given it holds that position alone and
    // the rectangle stays where it is.
    auto path = std::make_shared<Polyline>();
    return Drive(
        &rect.GetGameObject(), {&rect, kPositionX | kPositionY}, seconds,
        [path, &rect, points = std::move(points), kind] { *path = BuildPath(rect.anchoredPosition, points, kind); },
        [path, &rect](float p) { rect.anchoredPosition = path->At(p); });
}

Tween Tweener::Scale(RectTransform& rect, Vec2 to, float seconds)
{
    return DriveValue(
        *this, rect, kScale, to, seconds, [&rect] { return rect.scale; }, [&rect](Vec2 value) { rect.scale = value; });
}

Tween Tweener::RotateBy(RectTransform& rect, RectAngles by, float seconds)
{
    // The two angles travel as one Vec2, tilt in x and rotation in y, so that a single Lerp serves
    // both.
    const auto angles = [&rect] { return Vec2{rect.tiltDegrees, rect.rotationDegrees}; };
    auto from = std::make_shared<Vec2>();
    return Drive(
        &rect.GetGameObject(), {&rect, kRotation}, seconds, [from, angles] { *from = angles(); },
        [from, by, &rect](float p) {
            // The end is the captured start plus the turn and is not wrapped at 360: from 350
            // degrees a turn by 20 runs up to 370 and not back to 10, and a turn by 720 makes two
            // full rounds.
            const Vec2 to = Lerp(*from, Vec2{from->x + by.tiltDegrees, from->y + by.rotationDegrees}, p);
            rect.tiltDegrees = to.x;
            rect.rotationDegrees = to.y;
        });
}

Tween Tweener::Fade(Image& image, float alpha, float seconds)
{
    return FadeColor(*this, image, alpha, seconds);
}

Tween Tweener::Fade(Label& label, float alpha, float seconds)
{
    return FadeColor(*this, label, alpha, seconds);
}

Tween Tweener::Fade(RichText& text, float alpha, float seconds)
{
    return FadeColor(*this, text, alpha, seconds);
}

Tween Tweener::Fill(Image& image, float fill, float seconds)
{
    // Image fill goes through its accessors, unlike the rectangle tweens above, which write the
    // fields directly.
    return DriveValue(
        *this, image, kFill, fill, seconds, [&image] { return image.FillAmount(); },
        [&image](float value) { image.SetFillAmount(value); });
}

} // namespace engine
