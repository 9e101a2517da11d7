// Textures from pixel buffers and PNG files.
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Builds textures from packed pixels, finds at construction which texels show and which are
// opaque, and samples the pixels to make copies at other sizes. The factories check the size
// before the constructor runs, because later code indexes the pixels by width and height without
// further checks. Uploaded may drop the pixels and ArgbPixels brings them back, so code that reads
// them after construction has to go through that method.
std::atomic<std::uint64_t> g_nextTextureId{1};

bool ValidSize(int width, int height, std::size_t pixelCount)
{
    // The signs are tested first, since a negative size would become a huge size_t; both factors
    // are widened before the product so that it is not worked out in int.
    if (width <= 0 || height <= 0 || static_cast<std::size_t>(width) * static_cast<std::size_t>(height) != pixelCount) {
        Log::Error("a texture of ", width, "x", height, " cannot hold ", pixelCount, " pixels");
        return false;
    }
    return true;
}

// Pixel index along an axis of `size` pixels, by the wrap.
int Wrapped(int index, int size, TextureWrap wrap)
{
    if (wrap == TextureWrap::Clamp) {
        return std::clamp(index, 0, size - 1);
    }
    // A C++ remainder takes the sign of the index: with size 4, index -1 gives -1, which is then
    // moved up to 3.
    const int wrapped = index % size;
    return wrapped < 0 ? wrapped + size : wrapped;
}

std::vector<std::uint32_t> PackArgb(std::span<const Color32> pixels)
{
    std::vector<std::uint32_t> argb(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Color32 p = pixels[i];
        argb[i] = (std::uint32_t{p.a} << 24) | (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
    }
    return argb;
}

// The box around the texels that are not wholly clear.
TexelRect ShownBox(int width, int height, const std::vector<std::uint32_t>& argb)
{
    // The sides start outside the picture, so the first texel that shows sets them all; right
    // still at -1 at the end means that none did.
    int left = width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                // Rows come from the top down, so the first row that shows stays the top and the
                // latest one becomes the bottom.
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    return right < 0 ? TexelRect{} : TexelRect{left, top, right - left + 1, bottom - top + 1};
}

// The largest rectangle of fully opaque texels: row by row, each column's run of opaque texels
// ending there, and the widest rectangle each run height makes (a stack of rising heights).
TexelRect LargestOpaqueRect(int width, int height, const std::vector<std::uint32_t>& argb)
{
    // One entry more than there are columns. It stays 0, so at x == width it closes every run
    // still on the stack.
    std::vector<int> run(static_cast<std::size_t>(width) + 1, 0);
    std::vector<int> rising;
    TexelRect best;
    long long bestArea = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            // Alpha is the highest byte, so comparing the whole number tests alpha alone, whatever
            // the colour.
            run[static_cast<std::size_t>(x)] = row[x] >= 0xFF000000u ? run[static_cast<std::size_t>(x)] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            // A lower or equal run ends the taller ones before it. With runs 2, 3, 1, column 2
            // closes the 3 (one column, area 3) and then the 2 (two columns, area 4).
            while (!rising.empty() &&
                   run[static_cast<std::size_t>(rising.back())] >= run[static_cast<std::size_t>(x)]) {
                const int tall = run[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                // The run now on top of the stack is lower, so the rectangle reaches back only to
                // the column after it; with no run left it reaches column 0.
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const long long area = static_cast<long long>(tall) * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = {left, y - tall + 1, x - left, tall};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

float Channel(std::uint32_t argb, int shift)
{
    return static_cast<float>((argb >> shift) & 0xFFu);
}

} // namespace

// Members are initialised in the order the header declares them: m_argb must be filled before
// m_opaque reads it, and m_opaque must be known before the two boxes, which a wholly opaque
// picture gets without a scan.
Texture::Texture(Key, int width, int height, std::vector<std::uint32_t> argb)
    : m_width(width), m_height(height), m_id(g_nextTextureId++), m_argb(std::move(argb)),
      m_opaque(std::ranges::all_of(m_argb, [](std::uint32_t pixel) { return pixel >= 0xFF000000u; })),
      m_shown(m_opaque ? TexelRect{0, 0, width, height} : ShownBox(width, height, m_argb)),
      m_opaqueInside(m_opaque ? TexelRect{0, 0, width, height} : LargestOpaqueRect(width, height, m_argb))
{
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const Color32> pixels,
                                             TextureSampling sampling)
{
    if (!ValidSize(width, height, pixels.size())) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(Key{}, width, height, PackArgb(pixels));
    texture->m_sampling = sampling;
    return texture;
}

std::shared_ptr<Texture> Texture::FromImage(const PixelImage& image)
{
    return FromPixels(image.width, image.height, image.pixels);
}

std::shared_ptr<Texture> Texture::FromImage(const PixelImage& image, Repaint repaint)
{
    auto texture = FromImage(image);
    if (texture) {
        // From here on Uploaded is free to drop the pixels, as there is a way to get them back.
        texture->m_repaint = std::move(repaint);
    }
    return texture;
}

const std::vector<std::uint32_t>& Texture::ArgbPixels() const
{
    if (m_argb.empty() && m_repaint) {
        // The exchange empties m_repaint before the call, so the picture is painted again at most
        // once and a later Uploaded keeps the pixels.
        const PixelImage image = std::exchange(m_repaint, nullptr)();
        if (image.width == m_width && image.height == m_height &&
            image.pixels.size() == static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)) {
            m_argb = PackArgb(image.pixels);
        } else {
            Log::Error("a ", m_width, "x", m_height, " picture was painted again at ", image.width, "x", image.height,
                       "; it shows as transparent");
            // Filled to the expected count, so that indexes made from the width and height stay
            // inside the vector.
            m_argb.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0u);
        }
    }
    return m_argb;
}

void Texture::Uploaded() const
{
    if (m_repaint) {
        // Swapping with an empty vector gives the memory back, where clear() would keep the
        // capacity. A reference obtained earlier from ArgbPixels sees an empty vector after this.
        std::vector<std::uint32_t>().swap(m_argb);
    }
}

std::shared_ptr<Texture> Texture::FromArgbPixels(int width, int height, std::vector<std::uint32_t> pixels)
{
    if (!ValidSize(width, height, pixels.size())) {
        return nullptr;
    }
    return std::make_shared<Texture>(Key{}, width, height, std::move(pixels));
}

Color32 Texture::Sample(float u, float v) const
{
    // Rows are stored from the top, texture coordinates grow upwards.
    const float x = u * static_cast<float>(m_width) - 0.5f;
    // Taking off half a pixel puts pixel centres on whole numbers: at height 4, v = 0.875 gives y
    // = 0, the centre of the top row.
    const float y = (1.0f - v) * static_cast<float>(m_height) - 0.5f;
    const std::vector<std::uint32_t>& argb = ArgbPixels();
    const auto at = [this, &argb](int px, int py) {
        return argb[static_cast<std::size_t>(Wrapped(py, m_height, m_sampling.wrap)) * m_width +
                    Wrapped(px, m_width, m_sampling.wrap)];
    };
    const auto unpack = [](std::uint32_t argb) {
        return Color32{static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                       static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
    };
    if (m_sampling.filter == TextureFilter::Point) {
        return unpack(at(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))));
    }
    // Rounded down rather than cut towards zero, because x is -0.5 at the left edge: x0 is then -1
    // and fx 0.5, and the wrap decides which texel stands for -1.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const std::uint32_t p00 = at(x0, y0);
    const std::uint32_t p10 = at(x0 + 1, y0);
    const std::uint32_t p01 = at(x0, y0 + 1);
    const std::uint32_t p11 = at(x0 + 1, y0 + 1);
    const auto blend = [&](int shift) {
        const float top = Channel(p00, shift) * (1.0f - fx) + Channel(p10, shift) * fx;
        const float bottom = Channel(p01, shift) * (1.0f - fx) + Channel(p11, shift) * fx;
        return static_cast<std::uint8_t>(std::lround(top * (1.0f - fy) + bottom * fy));
    };
    // Each channel is mixed on its own, in the red, green, blue, alpha order of Color32.
    return {blend(16), blend(8), blend(0), blend(24)};
}

std::shared_ptr<Texture> Texture::Resampled(int width, int height) const
{
    if (width <= 0 || height <= 0) {
        Log::Error("a texture cannot be resampled to ", width, "x", height);
        return nullptr;
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        // Rows run from the top while v grows upwards: at height 2, row 0 samples v = 0.75 and row
        // 1 samples v = 0.25.
        const float v = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
        for (int column = 0; column < width; ++column) {
            const float u = (static_cast<float>(column) + 0.5f) / static_cast<float>(width);
            pixels[static_cast<std::size_t>(row) * width + column] = Sample(u, v);
        }
    }
    // The sampling is passed on, so the new texture wraps and filters as this one does.
    return FromPixels(width, height, pixels, m_sampling);
}

std::shared_ptr<Texture> Texture::FromPngFile(const std::filesystem::path& path)
{
    const auto image = LoadPngImage(path);
    return image ? FromImage(*image) : nullptr;
}

} // namespace engine
