// The renderer's SDL state: uploaded textures, fonts, the text cache and the geometry batch.
// Internal to the renderer; nothing outside src/engine/render includes it.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class RenderComponent;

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
    // Drops tinted copies not drawn in the last frames.
    void PruneTinted();
    // The rendered picture of one text (white, tinted when drawn); null for an empty text.
    std::shared_ptr<Texture> TextTexture(std::string_view text, const TextStyle& style);
    // Drops uploads and cached texts that are no longer used.
    void Prune();
    void ReleaseUploads();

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
    std::int64_t frame = 0;
    // The viewport of the camera being drawn, which every clip stays inside.
    std::optional<Rect> viewClip;
    std::unordered_map<std::uint64_t, UploadedTexture> uploads;
    std::map<std::pair<std::uint64_t, std::uint32_t>, TintedTexture> tinted;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::unordered_map<std::string, CachedText> texts;
    // What one frame draws, kept between frames to save allocations.
    std::vector<const Camera*> cameras;
    std::vector<Drawn> drawn;
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;
    bool ttfReady = false;
};

} // namespace engine
