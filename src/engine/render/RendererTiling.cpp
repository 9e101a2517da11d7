// Repeating a texture over a rectangle, one copy per whole or partial repeat.
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

namespace {

// Bad texture coordinates must not turn one image into millions of copies.
constexpr double kMostRepeats = 4096.0;

} // namespace

void Renderer::DrawTiled(const Texture& texture, const Rect& destination, const Rect& uv, Color tint)
{
    if (!(uv.width > 0.0f) || !(uv.height > 0.0f) || destination.width <= 0.0f || destination.height <= 0.0f ||
        !std::isfinite(uv.x) || !std::isfinite(uv.y) || uv.width * uv.height > kMostRepeats) {
        return;
    }
    const double u0 = uv.x;
    const double u1 = static_cast<double>(uv.x) + uv.width;
    const double v0 = uv.y;
    const double v1 = static_cast<double>(uv.y) + uv.height;
    const double pixelsPerU = destination.width / uv.width;
    const double pixelsPerV = destination.height / uv.height;
    const double texW = texture.Width();
    const double texH = texture.Height();

    // Edges are rounded once so neighbouring repeats meet without gaps or overlaps.
    const auto columnEdge = [&](double u) { return std::round(destination.x + (u - u0) * pixelsPerU); };
    const auto rowEdge = [&](double v) { return std::round(destination.y + (v1 - v) * pixelsPerV); };

    for (double cellV = std::floor(v0); cellV < v1; cellV += 1.0) {
        const double top = std::min(cellV + 1.0, v1);
        const double bottom = std::max(cellV, v0);
        const double y0 = rowEdge(top);
        const double y1 = rowEdge(bottom);
        for (double cellU = std::floor(u0); cellU < u1; cellU += 1.0) {
            const double left = std::max(cellU, u0);
            const double right = std::min(cellU + 1.0, u1);
            const double x0 = columnEdge(left);
            const double x1 = columnEdge(right);
            if (x1 <= x0 || y1 <= y0) {
                continue;
            }
            TextureDraw draw;
            draw.source =
                Rect{static_cast<float>((left - cellU) * texW), static_cast<float>((cellV + 1.0 - top) * texH),
                     static_cast<float>((right - left) * texW), static_cast<float>((top - bottom) * texH)};
            draw.destination = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                                static_cast<float>(y1 - y0)};
            draw.tint = tint;
            DrawTexture(texture, draw);
        }
    }
}

} // namespace engine
