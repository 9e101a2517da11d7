// Turned copies made by the renderer itself: SDL's software turn (nearest texel, 16.16 fixed
// point steps from each row's start) done only where the picture can show, once for each angle.
#include "engine/render/RendererImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

constexpr int kHalfStep = 1 << 15;
// Texels around the shown part that a turned pixel may still be read from: nearest sampling
// reads half a texel back, and the fixed point steps round.
constexpr double kReadMargin = 1.5;

struct Turn {
    double sine;
    double cosine;
    int fixedSine; // 16.16, of the angle back from the screen to the picture
    int fixedCosine;
};

Turn TurnOf(double angleDegrees)
{
    const double radians = angleDegrees * (std::numbers::pi / 180.0);
    Turn turn{std::sin(radians), std::cos(radians), 0, 0};
    turn.fixedSine = static_cast<int>(-turn.sine * 65536.0);
    turn.fixedCosine = static_cast<int>(turn.cosine * 65536.0);
    return turn;
}

// The whole pixels around a rectangle (from the copy's top left) turned about the pivot.
SDL_Rect TurnedBox(double left, double top, double right, double bottom, SDL_FPoint pivot, const Turn& turn)
{
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = maxX;
    for (const double x : {left - pivot.x, right - pivot.x}) {
        for (const double y : {top - pivot.y, bottom - pivot.y}) {
            const double turnedX = x * turn.cosine - y * turn.sine;
            const double turnedY = x * turn.sine + y * turn.cosine;
            minX = std::min(minX, turnedX);
            maxX = std::max(maxX, turnedX);
            minY = std::min(minY, turnedY);
            maxY = std::max(maxY, turnedY);
        }
    }
    const int x0 = static_cast<int>(std::floor(minX + pivot.x));
    const int y0 = static_cast<int>(std::floor(minY + pivot.y));
    return {x0, y0, static_cast<int>(std::ceil(maxX + pivot.x)) - x0, static_cast<int>(std::ceil(maxY + pivot.y)) - y0};
}

} // namespace

TurnedCopy* Renderer::Impl::Turning(const Texture& texture, double angle, SDL_FPoint pivot, bool flipX, bool flipY)
{
    auto [entry, added] = turnings.try_emplace(TurningKey{texture.Id(), angle, pivot.x, pivot.y, flipX, flipY});
    TurnedCopy& turning = entry->second;
    if (added) {
        const Turn turn = TurnOf(angle);
        const int width = texture.Width();
        const int height = texture.Height();
        turning.source = texture.weak_from_this();
        turning.angle = angle;
        turning.pivot = pivot;
        turning.flipX = flipX;
        turning.flipY = flipY;
        // SDL's picture spans the turned centres of the corner texels.
        turning.turned = TurnedBox(0.5, 0.5, width - 0.5, height - 0.5, pivot, turn);
        turning.picture = nextTilingPicture++;
        // Where the texels that show land, flipped as SDL flips what it reads.
        const TexelRect shownPart = texture.ShownPart();
        SDL_Rect part{shownPart.x, shownPart.y, shownPart.width, shownPart.height};
        if (flipX) {
            part.x = width - part.x - part.w;
        }
        if (flipY) {
            part.y = height - part.y - part.h;
        }
        if (part.w > 0 && part.h > 0) {
            SDL_Rect reach =
                TurnedBox(part.x + 0.5 - kReadMargin, part.y + 0.5 - kReadMargin, part.x + part.w + 0.5 + kReadMargin,
                          part.y + part.h + 0.5 + kReadMargin, pivot, turn);
            reach = {reach.x - 1, reach.y - 1, reach.w + 2, reach.h + 2};
            if (!SDL_IntersectRect(&reach, &turning.turned, &turning.shown)) {
                turning.shown = {0, 0, 0, 0};
            }
        }
    }
    turning.lastUsedFrame = frame;
    return turning.shown.w > 0 && turning.shown.h > 0 ? &turning : nullptr;
}

SDL_Texture* Renderer::Impl::Turned(TurnedCopy& turning)
{
    return MakeOnce(turning, "turned picture", [&turning](const Texture& source, std::uint32_t* first, int pitch) {
        const SDL_Rect& shown = turning.shown;
        const Turn turn = TurnOf(turning.angle);
        const int width = source.Width();
        const int height = source.Height();
        const std::uint32_t* texels = source.ArgbPixels().data();
        const SDL_FPoint pivot = turning.pivot;
        const int pivotX = static_cast<int>(pivot.x * 65536.0);
        const int pivotY = static_cast<int>(pivot.y * 65536.0);
        // SDL starts each row at the turned picture's left edge and steps from there: so do we,
        // then skip to the shown part, so that every texel read is the one SDL reads.
        const double startX = turning.turned.x + 0.5 - pivot.x;
        const int skipped = shown.x - turning.turned.x;
        for (int y = shown.y; y < shown.y + shown.h; ++y) {
            const double startY = y + 0.5 - pivot.y;
            int readX = static_cast<int>((turn.fixedCosine * startX - turn.fixedSine * startY) + pivotX - kHalfStep) +
                        skipped * turn.fixedCosine;
            int readY = static_cast<int>((turn.fixedSine * startX + turn.fixedCosine * startY) + pivotY - kHalfStep) +
                        skipped * turn.fixedSine;
            std::uint32_t* to = first + static_cast<std::ptrdiff_t>(y - shown.y) * pitch;
            for (int x = 0; x < shown.w; ++x) {
                int texelX = readX >> 16;
                int texelY = readY >> 16;
                if (turning.flipX) {
                    texelX = width - 1 - texelX;
                }
                if (turning.flipY) {
                    texelY = height - 1 - texelY;
                }
                const bool inside = static_cast<unsigned>(texelX) < static_cast<unsigned>(width) &&
                                    static_cast<unsigned>(texelY) < static_cast<unsigned>(height);
                to[x] = inside ? texels[static_cast<std::size_t>(texelY) * static_cast<std::size_t>(width) +
                                        static_cast<std::size_t>(texelX)]
                               : 0u;
                readX += turn.fixedCosine;
                readY += turn.fixedSine;
            }
        }
    });
}

} // namespace engine
