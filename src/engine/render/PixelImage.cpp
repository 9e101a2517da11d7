// Reading pictures through SDL_image.
#include "engine/render/PixelImage.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {

std::optional<PixelImage> LoadPngImage(const std::filesystem::path& path)
{
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) {
        Log::Warn("cannot read the picture ", path.string(), ": ", IMG_GetError());
        return std::nullopt;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        Log::Warn("cannot convert the picture ", path.string(), ": ", SDL_GetError());
        return std::nullopt;
    }
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * rgba->w],
                    source + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * sizeof(Color32));
    }
    return image;
}

} // namespace engine
