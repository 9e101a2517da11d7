// The checks a piece set passes before any of it is used.
#include "flow/TarvoSetRules.h"

#include "engine/core/Log.h"
#include "engine/render/PixelImage.h"

#include <algorithm>
#include <array>

namespace tarvo::TarvoSetRules {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool IsWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

} // namespace

bool IsSafeWord(std::string_view word)
{
    return !word.empty() && word.size() <= kMaxNameLength && std::ranges::all_of(word, IsWordCharacter);
}

bool IsAllowedExtension(std::string_view extension)
{
    return extension == "png";
}

bool IsAllowedBaseUrl(std::string_view url, bool allowFileUrls)
{
    const auto hasMore = [&url](std::size_t prefix) { return url.size() > prefix; };
    if (StartsWith(url, "https://")) {
        return hasMore(8);
    }
    return allowFileUrls && StartsWith(url, "file://") && hasMore(7);
}

std::shared_ptr<engine::Texture> DecodePicture(std::span<const std::uint8_t> bytes, const std::string& what)
{
    if (bytes.size() > kMaxPictureBytes) {
        engine::Log::Warn("piece set: ", what, " is ", bytes.size(), " bytes, more than ", kMaxPictureBytes);
        return nullptr;
    }
    if (bytes.size() < kPngSignature.size() || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin())) {
        engine::Log::Warn("piece set: ", what, " is not a PNG picture");
        return nullptr;
    }
    // The header's size is checked before decoding, so a small file cannot ask for a huge picture.
    if (bytes.size() < 24 || BigEndian(bytes, 16) > kMaxPictureSide || BigEndian(bytes, 20) > kMaxPictureSide) {
        engine::Log::Warn("piece set: ", what, " has no picture header or is larger than ", kMaxPictureSide);
        return nullptr;
    }
    const auto image = engine::DecodePngImage(bytes);
    if (!image || image->width <= 0 || image->height <= 0) {
        engine::Log::Warn("piece set: ", what, " does not decode");
        return nullptr;
    }
    return engine::Texture::FromImage(*image);
}

} // namespace tarvo::TarvoSetRules
