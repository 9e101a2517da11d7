// A picture ready to draw, kept in the renderer's native pixel format (ARGB8888) so copies
// need no conversion. Immutable: a picture at a new size is a new texture. A picture that can be
// painted again lets its own pixels go once the renderer holds them, and paints them again only
// if something reads them later (a new tint, a tiling), keeping them from then on.
#pragma once

#include "engine/render/PixelImage.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// How a texture is read between and beyond its pixels when it is drawn at another size.
enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear };
struct TextureSampling {
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Point;
};

// A rectangle of texels, from the top left; empty when width or height is 0.
struct TexelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Texture final : public std::enable_shared_from_this<Texture> {
    struct Key {};

public:
    // pixels: width * height RGBA pixels, rows from the top. Null (with a log line) when the
    // sizes do not match or are not positive.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const Color32> pixels,
                                               TextureSampling sampling = {});
    static std::shared_ptr<Texture> FromImage(const PixelImage& image);
    // `image` as it is, and `repaint` to paint the same picture again; both are used on the
    // drawing thread only.
    using Repaint = std::function<PixelImage()>;
    static std::shared_ptr<Texture> FromImage(const PixelImage& image, Repaint repaint);
    // pixels already packed as 0xAARRGGBB.
    static std::shared_ptr<Texture> FromArgbPixels(int width, int height, std::vector<std::uint32_t> pixels);
    // Null (with a log line) when the file is missing or not a picture.
    static std::shared_ptr<Texture> FromPngFile(const std::filesystem::path& path);

    Texture(Key, int width, int height, std::vector<std::uint32_t> argb);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Unique for the life of the program; the renderer keys its uploads on it.
    std::uint64_t Id() const { return m_id; }
    // Painted again here when the texture had let its pixels go.
    const std::vector<std::uint32_t>& ArgbPixels() const;
    // Told by the renderer once it holds a copy of the pixels of its own.
    void Uploaded() const;
    // Every pixel fully opaque: drawn without blending when its tint is opaque too.
    bool Opaque() const { return m_opaque; }
    // The smallest rectangle holding every texel that is not wholly clear; empty for a picture
    // wholly clear. A blended copy leaves the target as it was outside it.
    TexelRect ShownPart() const { return m_shown; }
    // The largest rectangle of fully opaque texels: copied over the target as it is, blended or not.
    TexelRect OpaqueInside() const { return m_opaqueInside; }
    TextureSampling Sampling() const { return m_sampling; }

    // The colour at texture coordinates (u, v), (0, 0) the bottom left corner and (1, 1) the top
    // right, read by the texture's wrap and filter (pixel centres at (i + 0.5) / size).
    Color32 Sample(float u, float v) const;
    // The texture drawn anew at another size: each new pixel is the sample at its centre. Null
    // (with a log line) for a size that is not positive.
    std::shared_ptr<Texture> Resampled(int width, int height) const;

private:
    int m_width;
    int m_height;
    std::uint64_t m_id;
    mutable std::vector<std::uint32_t> m_argb;
    mutable Repaint m_repaint; // empty once the pixels are held for good
    bool m_opaque;
    TexelRect m_shown;
    TexelRect m_opaqueInside;
    TextureSampling m_sampling;
};

} // namespace engine
