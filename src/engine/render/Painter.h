// A small anti-aliased 2D rasteriser that paints shapes into a PixelImage on the CPU.
//
// Coordinates are image pixels: origin at the top left, y down, pixel (x, y) covers the square
// from (x, y) to (x + 1, y + 1). A Shape is a signed distance (negative inside) with bounds; its
// coverage of a pixel centre is 0.5 - distance / feather, so edges are smooth at feather 1 and
// soft (shadows, glows) at larger feathers. Shapes combine (union, intersection, subtraction,
// outline, grow) and are filled with a Paint (solid, linear or radial gradient) and a blend mode.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Color.h"
#include "engine/render/PixelImage.h"

#include <functional>
#include <vector>

namespace engine {

class Shape final {
public:
    using Distance = std::function<float(Vec2)>;

    Shape(Distance distance, Rect bounds);

    static Shape Circle(Vec2 centre, float radius);
    // radii along the ellipse's own axes, turned by angleRadians (clockwise on the image).
    static Shape Ellipse(Vec2 centre, Vec2 radii, float angleRadians = 0.0f);
    static Shape RoundedRect(Rect rect, float cornerRadius);
    // Any simple or self-touching outline; inside by the even-odd rule.
    static Shape Polygon(std::vector<Vec2> points);
    // A thick line with round ends.
    static Shape Segment(Vec2 from, Vec2 to, float width);
    // A thick circular arc with round ends, from fromRadians to toRadians (clockwise on the image,
    // 0 pointing right).
    static Shape Arc(Vec2 centre, float radius, float fromRadians, float toRadians, float width);
    // A thick line through all points with round joins.
    static Shape Polyline(const std::vector<Vec2>& points, float width);

    // The band of the given width centred on this shape's edge.
    Shape Outline(float width) const;
    // Grown outwards by amount pixels (shrunk for a negative amount).
    Shape Grown(float amount) const;
    Shape Union(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    Shape Moved(Vec2 offset) const;

    float DistanceAt(Vec2 point) const { return m_distance(point); }
    const Rect& Bounds() const { return m_bounds; }

private:
    Distance m_distance;
    Rect m_bounds;
};

// What a shape is filled with: one colour or a gradient between two colours.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color from;
    Color to;
    Vec2 start; // linear: where `from` is; radial: the centre
    Vec2 end;   // linear: where `to` is
    float radius = 1.0f;
    float innerRadius = 0.0f; // radial: `from` holds out to here before fading to `to`

    static Paint Solid(Color color);
    static Paint Linear(Vec2 start, Vec2 end, Color from, Color to);
    // `inner` out to innerRadius, fading to `outer` at radius and beyond.
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer, float innerRadius = 0.0f);

    Color At(Vec2 point) const;
};

enum class Blend {
    Over,  // the paint over what is there
    Atop,  // only where something is already drawn, keeping its opacity (shading, clipped details)
    Erase, // takes opacity away (holes, cut-outs)
};

class Painter final {
public:
    // Paints into image, which keeps its size.
    explicit Painter(PixelImage& image);

    // A fresh transparent image of the given size (at least 1 x 1).
    static PixelImage Blank(int width, int height);

    void Fill(const Shape& shape, const Paint& paint, Blend blend = Blend::Over, float feather = 1.0f);
    // Fills the shape's edge band of the given width.
    void Stroke(const Shape& shape, float width, const Paint& paint, Blend blend = Blend::Over);
    // Fills the whole image.
    void FillAll(const Paint& paint, Blend blend = Blend::Over);
    // Draws another image with its top left at (x, y), composited over, clipped to this image.
    void Draw(const PixelImage& source, int x, int y);
    // Covers the whole image with copies of tile (replacing what is there), one copy's top left
    // at (originX, originY).
    void Tile(const PixelImage& tile, int originX, int originY);

    int Width() const { return m_image.width; }
    int Height() const { return m_image.height; }

private:
    void Composite(Color32& pixel, Color color, float coverage, Blend blend);

    PixelImage& m_image;
};

// Colour helpers for designs: mixing, lightening and darkening keep the alpha of `a`.
Color Mix(Color a, Color b, float t);
Color Lighter(Color color, float amount);
Color Darker(Color color, float amount);
Color WithAlpha(Color color, float alpha);
// An opaque colour written as 0xRRGGBB.
Color Rgb(unsigned hex);

} // namespace engine
