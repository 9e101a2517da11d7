// Repeating a texture over a rectangle: the repeats composed once into one picture of the part
// the target shows, copied as one (or, drawing plainly, one copy per whole or partial repeat).
#include "engine/render/RendererImpl.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bad texture coordinates must not turn one image into millions of copies.
constexpr double kMostRepeats = 4096.0;

// One repeat: the texels it shows and the whole pixels it covers.
struct Repeat {
    Rect source;
    SDL_Rect destination;
};

// Calls show(repeat) for each repeat, row by row; edges are rounded once so neighbouring repeats
// meet without gaps or overlaps.
template <class Show> void ForEachRepeat(const Texture& texture, const Rect& destination, const Rect& uv, Show show)
{
    const double u0 = uv.x;
    const double u1 = static_cast<double>(uv.x) + uv.width;
    const double v0 = uv.y;
    const double v1 = static_cast<double>(uv.y) + uv.height;
    const double pixelsPerU = destination.width / uv.width;
    const double pixelsPerV = destination.height / uv.height;
    const double texW = texture.Width();
    const double texH = texture.Height();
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
            show(Repeat{Rect{static_cast<float>((left - cellU) * texW), static_cast<float>((cellV + 1.0 - top) * texH),
                             static_cast<float>((right - left) * texW), static_cast<float>((top - bottom) * texH)},
                        SDL_Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                                 static_cast<int>(y1 - y0)}});
        }
    }
}

} // namespace

void Renderer::DrawTiled(const Texture& texture, const Rect& destination, const Rect& uv, Color tint)
{
    if (!(uv.width > 0.0f) || !(uv.height > 0.0f) || destination.width <= 0.0f || destination.height <= 0.0f ||
        !std::isfinite(uv.x) || !std::isfinite(uv.y) || uv.width * uv.height > kMostRepeats) {
        return;
    }
    // A one-pixel picture is drawn as fills, which cost less than any copy.
    if (m_impl->plain || (texture.Width() == 1 && texture.Height() == 1)) {
        ForEachRepeat(texture, destination, uv, [&](const Repeat& repeat) {
            TextureDraw draw;
            draw.source = repeat.source;
            const SDL_Rect& at = repeat.destination;
            draw.destination = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w),
                                static_cast<float>(at.h)};
            draw.tint = tint;
            DrawTexture(texture, draw);
        });
        return;
    }
    Flush();
    SDL_Rect covered{0, 0, 0, 0};
    ForEachRepeat(texture, destination, uv,
                  [&](const Repeat& repeat) { SDL_UnionRect(&covered, &repeat.destination, &covered); });
    SDL_Rect shown;
    if (covered.w <= 0 || covered.h <= 0 || !SDL_IntersectRect(&covered, &m_impl->clip, &shown)) {
        return;
    }
    const SDL_Color sdlTint = ToSdl(tint);
    const Impl::TilingKey key{texture.Id(), destination.x, destination.y, destination.width, destination.height,
                              uv.x,         uv.y,          uv.width,      uv.height,         shown.x,
                              shown.y,      shown.w,       shown.h,       PackTint(sdlTint)};
    ComposedTiling& composed = m_impl->tilings[key];
    composed.lastUsedFrame = m_impl->frame;
    if (composed.picture == 0) {
        composed.source = texture.weak_from_this();
        composed.destination = destination;
        composed.uv = uv;
        composed.shown = shown;
        composed.tint = sdlTint;
        composed.picture = m_impl->nextTilingPicture++;
    }
    if (composed.made && !composed.texture) {
        return;
    }
    DrawStep step;
    step.picture = composed.picture;
    step.tiling = &composed;
    // The repeats of an opaque picture cover what they show, all of it.
    step.blend = texture.Opaque() && sdlTint.a == 255 && !m_impl->plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    step.source = {0, 0, shown.w, shown.h};
    step.destination = {static_cast<float>(shown.x), static_cast<float>(shown.y), static_cast<float>(shown.w),
                        static_cast<float>(shown.h)};
    m_impl->Record(step, shown, m_impl->clip);
}

// The repeats' texels inside the shown part, sampled as SDL samples a copy of each repeat whole
// (nearest texel, from the middle of the first step), the tint multiplied in as a tinted copy
// would have it: the picture matches the copies pixel for pixel.
SDL_Texture* Renderer::Impl::Composed(ComposedTiling& tiling)
{
    return MakeOnce(tiling, "tiled picture", [&tiling](const Texture& texture, std::uint32_t* first, int pitch) {
        const SDL_Rect& shown = tiling.shown;
        const SDL_Color tint = tiling.tint;
        const auto row = [&](int y) { return first + static_cast<std::ptrdiff_t>(y - shown.y) * pitch; };
        for (int y = shown.y; y < shown.y + shown.h; ++y) {
            std::fill_n(row(y), shown.w, 0u);
        }
        const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
        const std::vector<std::uint32_t>& texels = texture.ArgbPixels();
        const SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
        ForEachRepeat(texture, tiling.destination, tiling.uv, [&](const Repeat& repeat) {
            SDL_Rect source = ToSdlRect(repeat.source);
            SDL_Rect part;
            if (!SDL_IntersectRect(&source, &whole, &source) ||
                !SDL_IntersectRect(&repeat.destination, &shown, &part)) {
                return;
            }
            const std::uint64_t stepX = (static_cast<std::uint64_t>(source.w) << 16) / repeat.destination.w;
            const std::uint64_t stepY = (static_cast<std::uint64_t>(source.h) << 16) / repeat.destination.h;
            for (int y = part.y; y < part.y + part.h; ++y) {
                const auto down = static_cast<std::uint64_t>(y - repeat.destination.y);
                const auto texelY = static_cast<std::size_t>(source.y) + ((stepY / 2 + down * stepY) >> 16);
                const std::uint32_t* from = &texels[texelY * static_cast<std::size_t>(whole.w)];
                std::uint32_t* to = row(y);
                for (int x = part.x; x < part.x + part.w; ++x) {
                    const auto across = static_cast<std::uint64_t>(x - repeat.destination.x);
                    std::uint32_t pixel =
                        from[static_cast<std::size_t>(source.x) + ((stepX / 2 + across * stepX) >> 16)];
                    if (!white) {
                        pixel = TintPixel(pixel, tint);
                    }
                    to[x - shown.x] = pixel;
                }
            }
        });
    });
}

} // namespace engine
