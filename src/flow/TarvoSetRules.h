// What a piece set may be: names, addresses, file kinds and pictures the game accepts, and when a
// set is still valid.
#pragma once

#include "engine/net/Fetcher.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tarvo::TarvoSetRules {

// Largest picture of a set, in bytes; a set's pictures are small faces.
inline constexpr std::size_t kMaxPictureBytes = 512 * 1024;
// Largest side of a set's picture, in pixels.
inline constexpr std::uint32_t kMaxPictureSide = 1024;
inline constexpr std::size_t kMaxNameLength = 64;

// A set name or file extension becomes part of a path and an address: only [A-Za-z0-9_-].
bool IsSafeWord(std::string_view word);
// Pictures come as PNG only.
bool IsAllowedExtension(std::string_view extension);
// Sets are downloaded over https only (file:// too where allowed, for tests).
bool IsAllowedBaseUrl(std::string_view url, bool allowFileUrls);
// A set with this expiry date id is valid today while today < expiry.
constexpr bool IsValid(int expirationDateId, int todayDateId)
{
    return todayDateId < expirationDateId;
}
// The picture in downloaded bytes: a PNG within the limits, else null with a log line saying why.
std::shared_ptr<engine::Texture> DecodePicture(std::span<const std::uint8_t> bytes, const std::string& what);

} // namespace tarvo::TarvoSetRules
