// The renderer's SDL state: uploaded textures, fonts, the text cache, and the frame's drawing
// steps kept from one frame to the next so that only what changed is drawn again.
// Internal to the renderer; nothing outside src/engine/render includes it.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class RenderComponent;

// A picture the renderer makes itself from a texture's texels, only when a frame first draws it:
// its shown part (in target pixels for a tiling, from the copy's top left for a turned copy).
// Only the renderer holds its pixels.
struct MadePicture {
    std::weak_ptr<const Texture> source;
    SDL_Rect shown{};
    std::uint64_t picture = 0; // what stands for it in a frame's steps
    bool made = false;
    SDL_Texture* texture = nullptr; // null until made, or when SDL refused it
    std::int64_t lastUsedFrame = 0;
};

// A tiled picture composed into one texture of the part shown, its tint multiplied in.
struct ComposedTiling : MadePicture {
    Rect destination;
    Rect uv;
    SDL_Color tint{};
};

// A turned copy the renderer turns itself, with the arithmetic of SDL's software renderer (so the
// same pixels), but only over the part that can show the picture and once for each angle: SDL
// turns every pixel of the picture, the clear ones too, on every copy.
struct TurnedCopy : MadePicture {
    double angle = 0.0; // degrees, clockwise
    SDL_FPoint pivot{}; // pixels from the copy's top left
    bool flipX = false;
    bool flipY = false;
    SDL_Rect turned{}; // the whole turned picture as SDL makes it, from the copy's top left
};

// One thing a frame draws, as SDL is asked to draw it.
struct DrawStep {
    enum class Kind : std::uint8_t { Copy, Fill, Geometry };
    Kind kind = Kind::Copy;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // An unturned copy whose source and destination sizes differ: SDL samples it differently
    // when a clip cuts it, so it is only ever redrawn whole.
    bool scaled = false;
    // A rotated or flipped copy.
    bool turned = false;
    SDL_Color color{255, 255, 255, 255}; // a fill's colour, or a copy's colour and alpha modulation
    SDL_Rect clip{};                     // where it may draw, inside the target
    SDL_Rect bounds{};                   // the pixels it may touch, inside clip; never empty
    std::uint64_t picture = 0;           // what a copy shows (the texture's id)
    SDL_Texture* texture = nullptr;
    ComposedTiling* tiling = nullptr; // a composed tiling's copy, whose texture comes when drawn
    TurnedCopy* turning = nullptr;    // a copy turned by the renderer, whose texture comes when drawn
    SDL_Rect source{};
    SDL_FRect destination{};
    double angle = 0.0;
    SDL_FPoint pivot{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // A geometry step's vertices and triangle indices (counted from its first vertex) in its frame.
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
};

// Everything one frame draws, in order.
struct DrawnFrame {
    std::vector<DrawStep> steps;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int width = 0;
    int height = 0;
};

inline SDL_Color ToSdl(const Color& color)
{
    const Color32 c = ToColor32(color);
    return {c.r, c.g, c.b, c.a};
}

// Edges rounded to whole pixels, so neighbouring rectangles meet.
inline SDL_Rect ToSdlRect(const Rect& rect)
{
    const int x0 = static_cast<int>(std::lround(rect.x));
    const int y0 = static_cast<int>(std::lround(rect.y));
    return {x0, y0, static_cast<int>(std::lround(rect.x + rect.width)) - x0,
            static_cast<int>(std::lround(rect.y + rect.height)) - y0};
}

inline std::uint32_t PackTint(SDL_Color tint)
{
    return (std::uint32_t{tint.a} << 24) | (std::uint32_t{tint.r} << 16) | (std::uint32_t{tint.g} << 8) |
           std::uint32_t{tint.b};
}

// An ARGB pixel with the tint multiplied into each channel, rounded.
inline std::uint32_t TintPixel(std::uint32_t pixel, SDL_Color tint)
{
    const auto scale = [](std::uint32_t value, int shift, std::uint32_t mod) {
        return ((((value >> shift) & 0xFFu) * mod + 127u) / 255u) << shift;
    };
    return scale(pixel, 24, tint.a) | scale(pixel, 16, tint.r) | scale(pixel, 8, tint.g) | scale(pixel, 0, tint.b);
}

struct Renderer::Impl {
    struct Drawn {
        RenderComponent* component;
        SortingLayer layer;
        int order;
        std::size_t sequence;
    };

    Impl(SDL_Renderer* sdlRenderer, const Screen& screen);
    ~Impl();

    // The SDL copy of a texture, made on its first draw; null when SDL refused it.
    SDL_Texture* Upload(const Texture& texture);
    // A copy with the tint multiplied in, for a texture drawn in the same tint frame after frame
    // (a dimmed board, a coloured text): tinting each copy is slow in the software renderer.
    // Null on a tint's first frame, or when SDL refused it: then the caller tints the copy.
    SDL_Texture* TintedUpload(const Texture& texture, SDL_Color tint);
    // The renderer's own turn of an unscaled copy of the whole texture, for this frame; null when
    // the picture has nothing to show. Right angles are left to SDL, which turns them otherwise.
    TurnedCopy* Turning(const Texture& texture, double angle, SDL_FPoint pivot, bool flipX, bool flipY);
    // A made picture's texture, painted on its first use by paint(source texture, first row of
    // the shown part, pixels from one row to the next); null when SDL refused it (logged, naming
    // what it was for) or the source is gone.
    SDL_Texture* MakeOnce(MadePicture& picture, const char* what,
                          const std::function<void(const Texture&, std::uint32_t*, int)>& paint);
    // Turns a copy's picture on its first use; null when SDL refused its texture.
    SDL_Texture* Turned(TurnedCopy& turning);
    // Drops tinted copies, composed tilings and turned copies not drawn in the last frames.
    void PruneTinted();
    // The rendered picture of one text (white, tinted when drawn); null for an empty text.
    std::shared_ptr<Texture> TextTexture(std::string_view text, const TextStyle& style);
    // Drops uploads and cached texts that are no longer used.
    void Prune();
    void ReleaseUploads();

    // Starts recording a frame for a target of the renderer's output size.
    void BeginFrame();
    // The effective clip of the steps recorded from now on: the camera's viewport and the
    // component's clip, inside the target.
    SDL_Rect ClipArea(const std::optional<Rect>& clip) const;
    // Adds a step that may touch reach, clipped to within; a step that would touch no pixel is
    // dropped, so nothing off the target reaches SDL.
    void Record(DrawStep step, const SDL_Rect& reach, const SDL_Rect& within);
    // Records an unscaled, unturned copy to blend: only the part of its texels that are not
    // wholly clear, and when splitOpaque (an opaque tint) a large opaque inside copied unblended
    // and the bands around it blended, as the one copy would show them.
    void RecordBlendedCopy(DrawStep step, const Texture& texture, bool splitOpaque);
    // Closes the open run of triangles into one geometry step.
    void CloseGeometry();
    // Draws what changed since the last frame (everything when the old picture cannot be kept),
    // then keeps this frame to compare the next one with.
    void FinishFrame();
    // Replays the frame's steps inside one area of the target, but those hidden under a later
    // opaque one.
    void Replay(const DrawnFrame& frame, const SDL_Rect& area);
    // Composes a tiling into its texture on its first use; null when SDL refused it.
    SDL_Texture* Composed(ComposedTiling& tiling);

    struct UploadedTexture {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
    };
    struct TintedTexture {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
        std::int64_t firstFrame = 0;
        std::int64_t lastUsedFrame = 0;
    };
    struct CachedText {
        std::shared_ptr<Texture> texture;
        std::int64_t lastUsedFrame = 0;
    };

    SDL_Renderer* sdl;
    const Screen& screen;
    // The target keeps its pixels between frames (the software renderer), so a frame may redraw
    // only what changed; otherwise a changed frame is drawn whole.
    bool keepsPicture = false;
    // Every frame drawn whole, every picture blended and each repeat of a tiled picture copied
    // on its own: the reference the shortcuts are checked against.
    bool plain = false;
    // Every frame drawn whole, the other shortcuts kept.
    bool everyFrameWhole = false;
    // The next frame is drawn whole (the first one, after a device reset or an uncovered window).
    bool redrawWhole = true;
    std::int64_t frame = 0;
    // The viewport of the camera being drawn, which every clip stays inside.
    std::optional<Rect> viewClip;
    SDL_Rect clip{};
    std::unordered_map<std::uint64_t, UploadedTexture> uploads;
    std::map<std::pair<std::uint64_t, std::uint32_t>, TintedTexture> tinted;
    // A tiling by its texture, where, its repeats, the part shown and its tint.
    using TilingKey = std::tuple<std::uint64_t, float, float, float, float, float, float, float, float, int, int, int,
                                 int, std::uint32_t>;
    std::map<TilingKey, ComposedTiling> tilings;
    // A turned copy by its texture, angle, pivot and flips.
    using TurningKey = std::tuple<std::uint64_t, double, float, float, bool, bool>;
    std::map<TurningKey, TurnedCopy> turnings;
    // Composed tilings and turned copies are numbered apart from textures: counting up from the top bit.
    std::uint64_t nextTilingPicture = std::uint64_t{1} << 63;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::unordered_map<std::string, CachedText> texts;
    // What one frame draws, kept between frames to save allocations.
    std::vector<const Camera*> cameras;
    std::vector<Drawn> drawn;
    DrawnFrame current;
    DrawnFrame previous;
    // The open run of triangles in current: where its vertices and indices start.
    int batchVertex = 0;
    int batchIndex = 0;
    std::vector<std::size_t> coverSteps;
    std::vector<SDL_Rect> showingParts;
    FrameChange change;
    RenderStats* stats = nullptr;
    bool ttfReady = false;
};

} // namespace engine
