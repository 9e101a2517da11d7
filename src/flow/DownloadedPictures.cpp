// The checks every downloaded picture passes, and the trimming of its cache folder.
#include "flow/DownloadedPictures.h"

#include "engine/core/Log.h"
#include "engine/net/FileCache.h"
#include "engine/render/PixelImage.h"

#include <algorithm>
#include <array>

namespace tarvo::DownloadedPictures {

namespace {

// Checks a picture's address, keeps its cache folder small and turns downloaded bytes into a
// texture. Decode moves from cheap tests to the costly one: byte count, PNG signature, the sides
// given in the header, then full decoding. A failed step logs a line and gives null.
constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::string_view kHttps = "https://";

// The caller must make sure that four bytes exist from `at` on. PNG stores its width at byte 16
// and its height at byte 20, highest byte first: 00 00 04 00 reads as 1024.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

} // namespace

bool IsHttpsAddress(std::string_view url)
{
    // The length test comes first because std::equal reads as many characters from the address as
    // the prefix has.
    return url.size() > kHttps.size() &&
           std::equal(kHttps.begin(), kHttps.end(), url.begin(), [](char wanted, char given) {
               return (given >= 'A' && given <= 'Z' ? static_cast<char>(given - 'A' + 'a') : given) == wanted;
           });
}

std::optional<std::string> TrimCacheFolder(const std::filesystem::path& folder, std::size_t maxFiles)
{
    try {
        engine::FileCache cache(folder);
        // Exactly maxFiles files may stay: with a limit of 100, the 101st empties the whole
        // folder, not just the oldest entries.
        if (cache.FileCount() > maxFiles) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
        }
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

std::shared_ptr<engine::Texture> Decode(std::span<const std::uint8_t> bytes, const std::string& what)
{
    if (bytes.size() > kMaxPictureBytes) {
        engine::Log::Warn(what, " is ", bytes.size(), " bytes, more than ", kMaxPictureBytes);
        return nullptr;
    }
    if (bytes.size() < kPngSignature.size() || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin())) {
        engine::Log::Warn(what, " is not a PNG picture");
        return nullptr;
    }
    // The header's size is checked before decoding, so a small file cannot ask for a huge picture.
    if (bytes.size() < 24 || BigEndian(bytes, 16) > kMaxPictureSide || BigEndian(bytes, 20) > kMaxPictureSide) {
        engine::Log::Warn(what, " has no picture header or is larger than ", kMaxPictureSide);
        return nullptr;
    }
    const auto image = engine::DecodePngImage(bytes);
    // Zero sides pass the upper limits above, so the decoded size is tested again.
    if (!image || image->width <= 0 || image->height <= 0) {
        engine::Log::Warn(what, " does not decode");
        return nullptr;
    }
    return engine::Texture::FromImage(*image);
}

} // namespace tarvo::DownloadedPictures
