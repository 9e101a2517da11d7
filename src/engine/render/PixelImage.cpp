// Reading pictures through SDL_image.
#include "engine/render/PixelImage.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <string>

namespace engine {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<PixelImage> FromSurface(SurfacePtr loaded, const std::string& what)
{
    if (!loaded) {
        Log::Warn("cannot read the picture ", what, ": ", IMG_GetError());
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        Log::Warn("cannot convert the picture ", what, ": ", SDL_GetError());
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

} // namespace

std::optional<PixelImage> LoadPngImage(const std::filesystem::path& path)
{
    return FromSurface(SurfacePtr(IMG_Load(path.c_str()), SDL_FreeSurface), path.string());
}

std::optional<PixelImage> DecodePngImage(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        Log::Warn("cannot read a picture of ", bytes.size(), " bytes");
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        Log::Warn("cannot read a picture in memory: ", SDL_GetError());
        return std::nullopt;
    }
    // Only PNG: the one format downloads are allowed to bring.
    SurfacePtr loaded(IMG_LoadTyped_RW(stream, 1, "PNG"), SDL_FreeSurface);
    return FromSurface(std::move(loaded), "in memory");
}

} // namespace engine
