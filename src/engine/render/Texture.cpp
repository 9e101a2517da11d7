// Textures from pixel buffers and PNG files.
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

std::atomic<std::uint64_t> g_nextTextureId{1};

bool ValidSize(int width, int height, std::size_t pixelCount)
{
    if (width <= 0 || height <= 0 || static_cast<std::size_t>(width) * static_cast<std::size_t>(height) != pixelCount) {
        Log::Error("a texture of ", width, "x", height, " cannot hold ", pixelCount, " pixels");
        return false;
    }
    return true;
}

} // namespace

Texture::Texture(Key, int width, int height, std::vector<std::uint32_t> argb)
    : m_width(width), m_height(height), m_id(g_nextTextureId++), m_argb(std::move(argb)),
      m_opaque(std::ranges::all_of(m_argb, [](std::uint32_t pixel) { return pixel >= 0xFF000000u; }))
{
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const Color32> pixels)
{
    if (!ValidSize(width, height, pixels.size())) {
        return nullptr;
    }
    std::vector<std::uint32_t> argb(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Color32 p = pixels[i];
        argb[i] = (std::uint32_t{p.a} << 24) | (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
    }
    return std::make_shared<Texture>(Key{}, width, height, std::move(argb));
}

std::shared_ptr<Texture> Texture::FromImage(const PixelImage& image)
{
    return FromPixels(image.width, image.height, image.pixels);
}

std::shared_ptr<Texture> Texture::FromArgbPixels(int width, int height, std::vector<std::uint32_t> pixels)
{
    if (!ValidSize(width, height, pixels.size())) {
        return nullptr;
    }
    return std::make_shared<Texture>(Key{}, width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::FromPngFile(const std::filesystem::path& path)
{
    const auto image = LoadPngImage(path);
    return image ? FromImage(*image) : nullptr;
}

} // namespace engine
