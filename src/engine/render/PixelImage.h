// An image in memory (8-bit RGBA, rows from the top) and reading one from a PNG file.
#pragma once

#include "engine/render/Color.h"

#include <filesystem>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels; // width * height, row by row from the top

    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Empty (with a log line) when the file is missing or is not a readable picture.
std::optional<PixelImage> LoadPngImage(const std::filesystem::path& path);
// A PNG held in memory (a download); empty (with a log line) when it is not one.
std::optional<PixelImage> DecodePngImage(std::span<const std::uint8_t> bytes);

} // namespace engine
