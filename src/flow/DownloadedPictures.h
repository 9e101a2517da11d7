// Pictures downloaded into a cache folder: fetched over https only, the folder emptied once it
// holds too many files, and each picture checked before it is decoded.
#pragma once

#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarvo::DownloadedPictures {

// Largest downloaded picture, in bytes, and its largest side, in pixels.
inline constexpr std::size_t kMaxPictureBytes = 512 * 1024;
inline constexpr std::uint32_t kMaxPictureSide = 1024;

// "https://" (in any case) and something after it.
bool IsHttpsAddress(std::string_view url);
// Empties the folder (and makes it again) when it holds more than `maxFiles` files; the reason
// when the file system refused, nothing otherwise.
std::optional<std::string> TrimCacheFolder(const std::filesystem::path& folder, std::size_t maxFiles);
// The picture in downloaded bytes: a PNG within the limits, else null with a log line that
// begins with `what`.
std::shared_ptr<engine::Texture> Decode(std::span<const std::uint8_t> bytes, const std::string& what);

} // namespace tarvo::DownloadedPictures
