// Colours: RGBA in 0..1 for drawing (tints, vertex colours) and 8-bit RGBA pixels for images.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

// One image pixel, in memory order r, g, b, a.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Color32&, const Color32&) = default;
};

// Clamped to 0..1 and rounded to the nearest 8-bit step.
Color32 ToColor32(const Color& color);

} // namespace engine
