// Shapes as signed distances, paints, and their compositing into an image.
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float Length(Vec2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

Vec2 Sub(Vec2 a, Vec2 b)
{
    return {a.x - b.x, a.y - b.y};
}

// Distance from p to the segment a-b.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b)
{
    const Vec2 pa = Sub(p, a);
    const Vec2 ba = Sub(b, a);
    const float lengthSquared = Dot(ba, ba);
    const float t = lengthSquared > 0.0f ? std::clamp(Dot(pa, ba) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length({pa.x - ba.x * t, pa.y - ba.y * t});
}

Rect Grow(Rect rect, float amount)
{
    return {rect.x - amount, rect.y - amount, rect.width + 2.0f * amount, rect.height + 2.0f * amount};
}

Rect Join(const Rect& a, const Rect& b)
{
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

Rect Overlap(const Rect& a, const Rect& b)
{
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

Rect PointsBounds(const std::vector<Vec2>& points)
{
    if (points.empty()) {
        return {};
    }
    float left = points[0].x;
    float top = points[0].y;
    float right = left;
    float bottom = top;
    for (const Vec2& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

float Channel(std::uint8_t value)
{
    return static_cast<float>(value) / 255.0f;
}

std::uint8_t Byte(float value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

Shape::Shape(Distance distance, Rect bounds) : m_distance(std::move(distance)), m_bounds(bounds) {}

Shape Shape::Circle(Vec2 centre, float radius)
{
    return Shape([centre, radius](Vec2 p) { return Length(Sub(p, centre)) - radius; },
                 {centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius});
}

Shape Shape::Ellipse(Vec2 centre, Vec2 radii, float angleRadians)
{
    const float c = std::cos(angleRadians);
    const float s = std::sin(angleRadians);
    const float rx = std::max(radii.x, 0.01f);
    const float ry = std::max(radii.y, 0.01f);
    const float reach = std::max(rx, ry);
    return Shape(
        [centre, rx, ry, c, s](Vec2 p) {
            const Vec2 d = Sub(p, centre);
            const Vec2 local{d.x * c + d.y * s, -d.x * s + d.y * c};
            // A close estimate of the true distance that stays exact on the edge.
            const float k0 = Length({local.x / rx, local.y / ry});
            const float k1 = Length({local.x / (rx * rx), local.y / (ry * ry)});
            return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(rx, ry);
        },
        {centre.x - reach, centre.y - reach, 2.0f * reach, 2.0f * reach});
}

Shape Shape::RoundedRect(Rect rect, float cornerRadius)
{
    const float radius = std::clamp(cornerRadius, 0.0f, 0.5f * std::min(rect.width, rect.height));
    const Vec2 centre{rect.x + 0.5f * rect.width, rect.y + 0.5f * rect.height};
    const Vec2 half{0.5f * rect.width - radius, 0.5f * rect.height - radius};
    return Shape(
        [centre, half, radius](Vec2 p) {
            const float qx = std::abs(p.x - centre.x) - half.x;
            const float qy = std::abs(p.y - centre.y) - half.y;
            const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
            return outside + std::min(std::max(qx, qy), 0.0f) - radius;
        },
        rect);
}

Shape Shape::Polygon(std::vector<Vec2> points)
{
    const Rect bounds = PointsBounds(points);
    return Shape(
        [points = std::move(points)](Vec2 p) {
            if (points.size() < 3) {
                return 1e6f;
            }
            float nearest = 1e30f;
            bool inside = false;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vec2 a = points[j];
                const Vec2 b = points[i];
                nearest = std::min(nearest, SegmentDistance(p, a, b));
                if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
                    inside = !inside;
                }
            }
            return inside ? -nearest : nearest;
        },
        bounds);
}

Shape Shape::Segment(Vec2 from, Vec2 to, float width)
{
    const float half = 0.5f * width;
    return Shape([from, to, half](Vec2 p) { return SegmentDistance(p, from, to) - half; },
                 Grow(PointsBounds({from, to}), half));
}

Shape Shape::Arc(Vec2 centre, float radius, float fromRadians, float toRadians, float width)
{
    const float span = std::clamp(toRadians - fromRadians, 0.0f, kTwoPi);
    const float half = 0.5f * width;
    const Vec2 first{centre.x + radius * std::cos(fromRadians), centre.y + radius * std::sin(fromRadians)};
    const Vec2 last{centre.x + radius * std::cos(fromRadians + span), centre.y + radius * std::sin(fromRadians + span)};
    return Shape(
        [centre, radius, fromRadians, span, half, first, last](Vec2 p) {
            const Vec2 d = Sub(p, centre);
            float angle = std::atan2(d.y, d.x) - fromRadians;
            angle -= kTwoPi * std::floor(angle / kTwoPi);
            if (angle <= span) {
                return std::abs(Length(d) - radius) - half;
            }
            return std::min(Length(Sub(p, first)), Length(Sub(p, last))) - half;
        },
        {centre.x - radius - half, centre.y - radius - half, 2.0f * (radius + half), 2.0f * (radius + half)});
}

Shape Shape::Polyline(const std::vector<Vec2>& points, float width)
{
    const float half = 0.5f * width;
    return Shape(
        [points, half](Vec2 p) {
            float nearest = points.empty() ? 1e6f : Length(Sub(p, points[0]));
            for (std::size_t i = 1; i < points.size(); ++i) {
                nearest = std::min(nearest, SegmentDistance(p, points[i - 1], points[i]));
            }
            return nearest - half;
        },
        Grow(PointsBounds(points), half));
}

Shape Shape::Outline(float width) const
{
    const float half = 0.5f * width;
    return Shape([inner = m_distance, half](Vec2 p) { return std::abs(inner(p)) - half; }, Grow(m_bounds, half));
}

Shape Shape::Grown(float amount) const
{
    return Shape([inner = m_distance, amount](Vec2 p) { return inner(p) - amount; },
                 Grow(m_bounds, std::max(amount, 0.0f)));
}

Shape Shape::Union(const Shape& other) const
{
    return Shape([a = m_distance, b = other.m_distance](Vec2 p) { return std::min(a(p), b(p)); },
                 Join(m_bounds, other.m_bounds));
}

Shape Shape::Intersect(const Shape& other) const
{
    return Shape([a = m_distance, b = other.m_distance](Vec2 p) { return std::max(a(p), b(p)); },
                 Overlap(m_bounds, other.m_bounds));
}

Shape Shape::Subtract(const Shape& other) const
{
    return Shape([a = m_distance, b = other.m_distance](Vec2 p) { return std::max(a(p), -b(p)); }, m_bounds);
}

Shape Shape::Moved(Vec2 offset) const
{
    return Shape([inner = m_distance, offset](Vec2 p) { return inner(Sub(p, offset)); },
                 {m_bounds.x + offset.x, m_bounds.y + offset.y, m_bounds.width, m_bounds.height});
}

Paint Paint::Solid(Color color)
{
    Paint paint;
    paint.from = color;
    paint.to = color;
    return paint;
}

Paint Paint::Linear(Vec2 start, Vec2 end, Color from, Color to)
{
    Paint paint;
    paint.kind = Kind::Linear;
    paint.start = start;
    paint.end = end;
    paint.from = from;
    paint.to = to;
    return paint;
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer, float innerRadius)
{
    Paint paint;
    paint.kind = Kind::Radial;
    paint.start = centre;
    paint.innerRadius = std::max(innerRadius, 0.0f);
    paint.radius = std::max(radius, paint.innerRadius + 0.01f);
    paint.from = inner;
    paint.to = outer;
    return paint;
}

Color Paint::At(Vec2 point) const
{
    switch (kind) {
    case Kind::Solid:
        return from;
    case Kind::Linear: {
        const Vec2 axis = Sub(end, start);
        const float lengthSquared = Dot(axis, axis);
        const float t = lengthSquared > 0.0f ? Dot(Sub(point, start), axis) / lengthSquared : 0.0f;
        return Mix(from, to, std::clamp(t, 0.0f, 1.0f));
    }
    case Kind::Radial:
        return Mix(from, to,
                   std::clamp((Length(Sub(point, start)) - innerRadius) / (radius - innerRadius), 0.0f, 1.0f));
    }
    return from;
}

Painter::Painter(PixelImage& image) : m_image(image) {}

PixelImage Painter::Blank(int width, int height)
{
    PixelImage image;
    image.width = std::max(width, 1);
    image.height = std::max(height, 1);
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, Color32{});
    return image;
}

void Painter::Composite(Color32& pixel, Color color, float coverage, Blend blend)
{
    const float source = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (source <= 0.0f) {
        return;
    }
    if (source >= 1.0f && blend == Blend::Over) {
        pixel = {Byte(color.r), Byte(color.g), Byte(color.b), 255};
        return;
    }
    const float below = Channel(pixel.a);
    switch (blend) {
    case Blend::Over: {
        const float out = source + below * (1.0f - source);
        const float keep = below * (1.0f - source);
        pixel.r = Byte((color.r * source + Channel(pixel.r) * keep) / out);
        pixel.g = Byte((color.g * source + Channel(pixel.g) * keep) / out);
        pixel.b = Byte((color.b * source + Channel(pixel.b) * keep) / out);
        pixel.a = Byte(out);
        break;
    }
    case Blend::Atop:
        if (below > 0.0f) {
            pixel.r = Byte(Channel(pixel.r) + (color.r - Channel(pixel.r)) * source);
            pixel.g = Byte(Channel(pixel.g) + (color.g - Channel(pixel.g)) * source);
            pixel.b = Byte(Channel(pixel.b) + (color.b - Channel(pixel.b)) * source);
        }
        break;
    case Blend::Erase:
        pixel.a = Byte(below * (1.0f - source));
        break;
    }
}

void Painter::Fill(const Shape& shape, const Paint& paint, Blend blend, float feather)
{
    const float soft = std::max(feather, 0.01f);
    const Rect area = Grow(shape.Bounds(), soft + 1.0f);
    const int left = std::max(0, static_cast<int>(std::floor(area.x)));
    const int top = std::max(0, static_cast<int>(std::floor(area.y)));
    const int right = std::min(m_image.width, static_cast<int>(std::ceil(area.x + area.width)));
    const int bottom = std::min(m_image.height, static_cast<int>(std::ceil(area.y + area.height)));
    // A distance never changes by more than one from pixel to pixel, so one look tells how many
    // pixels to the right are surely outside (skipped) or surely fully inside (no more looks).
    // The margin keeps the estimated distances of ellipses on the safe side.
    constexpr float kMargin = 0.9f;
    const float edge = 0.5f * soft;
    // Runs fully inside an opaque solid fill are plain copies of one pixel.
    const bool opaqueSolid = paint.kind == Paint::Kind::Solid && paint.from.a >= 1.0f && blend == Blend::Over;
    const Color32 solidPixel = ToColor32(paint.from);
    for (int y = top; y < bottom; ++y) {
        Color32* row = &m_image.pixels[static_cast<std::size_t>(y) * m_image.width];
        const float cy = static_cast<float>(y) + 0.5f;
        int x = left;
        while (x < right) {
            const float distance = shape.DistanceAt({static_cast<float>(x) + 0.5f, cy});
            if (distance >= edge) {
                x += 1 + static_cast<int>(kMargin * (distance - edge));
                continue;
            }
            if (distance <= -edge) {
                const int end = std::min(right, x + 1 + static_cast<int>(kMargin * (-edge - distance)));
                if (opaqueSolid) {
                    std::fill(row + x, row + end, solidPixel);
                    x = end;
                }
                for (; x < end; ++x) {
                    Composite(row[x], paint.At({static_cast<float>(x) + 0.5f, cy}), 1.0f, blend);
                }
                continue;
            }
            Composite(row[x], paint.At({static_cast<float>(x) + 0.5f, cy}), 0.5f - distance / soft, blend);
            ++x;
        }
    }
}

void Painter::Stroke(const Shape& shape, float width, const Paint& paint, Blend blend)
{
    Fill(shape.Outline(width), paint, blend);
}

void Painter::FillAll(const Paint& paint, Blend blend)
{
    if (paint.kind == Paint::Kind::Solid && paint.from.a >= 1.0f && blend == Blend::Over) {
        std::fill(m_image.pixels.begin(), m_image.pixels.end(), ToColor32(paint.from));
        return;
    }
    for (int y = 0; y < m_image.height; ++y) {
        for (int x = 0; x < m_image.width; ++x) {
            const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            Composite(m_image.pixels[static_cast<std::size_t>(y) * m_image.width + x], paint.At(centre), 1.0f, blend);
        }
    }
}

void Painter::Draw(const PixelImage& source, int x, int y)
{
    for (int sy = 0; sy < source.height; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= m_image.height) {
            continue;
        }
        for (int sx = 0; sx < source.width; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= m_image.width) {
                continue;
            }
            const Color32 s = source.At(sx, sy);
            Composite(m_image.pixels[static_cast<std::size_t>(ty) * m_image.width + tx],
                      {Channel(s.r), Channel(s.g), Channel(s.b), Channel(s.a)}, 1.0f, Blend::Over);
        }
    }
}

void Painter::Tile(const PixelImage& tile, int originX, int originY)
{
    if (tile.width <= 0 || tile.height <= 0) {
        return;
    }
    const int startX = (((-originX) % tile.width) + tile.width) % tile.width;
    for (int y = 0; y < m_image.height; ++y) {
        const int ty = (((y - originY) % tile.height) + tile.height) % tile.height;
        const Color32* source = &tile.pixels[static_cast<std::size_t>(ty) * tile.width];
        Color32* row = &m_image.pixels[static_cast<std::size_t>(y) * m_image.width];
        int tx = startX;
        for (int x = 0; x < m_image.width; ++x) {
            row[x] = source[tx];
            tx = tx + 1 == tile.width ? 0 : tx + 1;
        }
    }
}

Color Mix(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Lighter(Color color, float amount)
{
    const Color mixed = Mix(color, {1.0f, 1.0f, 1.0f, color.a}, amount);
    return {mixed.r, mixed.g, mixed.b, color.a};
}

Color Darker(Color color, float amount)
{
    const Color mixed = Mix(color, {0.0f, 0.0f, 0.0f, color.a}, amount);
    return {mixed.r, mixed.g, mixed.b, color.a};
}

Color WithAlpha(Color color, float alpha)
{
    return {color.r, color.g, color.b, alpha};
}

Color Rgb(unsigned hex)
{
    return {static_cast<float>((hex >> 16) & 0xFFu) / 255.0f, static_cast<float>((hex >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(hex & 0xFFu) / 255.0f, 1.0f};
}

} // namespace engine
