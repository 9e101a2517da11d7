// Reading a texture between and beyond its pixels: clamped or repeated, nearest or bilinear.
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using engine::Color32;

// Two pixels, one over the other: black on top, white below.
std::shared_ptr<engine::Texture> Column(engine::TextureSampling sampling)
{
    // The pixels are given top row first, while v grows upwards: white is centred at v = 0.25 and
    // black at v = 0.75.
    const std::array<Color32, 2> pixels{Color32{0, 0, 0, 255}, Color32{255, 255, 255, 255}};
    return engine::Texture::FromPixels(1, 2, pixels, sampling);
}

TEST(TextureSampling, ASampleReadsByWrapAndFilter)
{
    using engine::TextureFilter;
    using engine::TextureWrap;
    struct Case {
        const char* name;
        engine::TextureSampling sampling;
        float v;
        std::uint8_t grey;
    };
    const Case cases[] = {
        {"bilinear, halfway between the pixel centres", {TextureWrap::Clamp, TextureFilter::Bilinear}, 0.5f, 128},
        {"bilinear, at the lower pixel's centre", {TextureWrap::Clamp, TextureFilter::Bilinear}, 0.25f, 255},
        {"bilinear clamped below the bottom", {TextureWrap::Clamp, TextureFilter::Bilinear}, 0.0f, 255},
        {"bilinear clamped above the top", {TextureWrap::Clamp, TextureFilter::Bilinear}, 1.0f, 0},
        // Repeated, the edge blends with the other side.
        {"bilinear repeated at the top edge", {TextureWrap::Repeat, TextureFilter::Bilinear}, 1.0f, 128},
        {"nearest", {TextureWrap::Clamp, TextureFilter::Point}, 0.3f, 255},
    };
    for (const Case& c : cases) {
        // The pixels are grey, so red alone stands for the colour. Halfway between the centres the
        // blend is 127.5, expected as 128.
        EXPECT_EQ(Column(c.sampling)->Sample(0.5f, c.v).r, c.grey) << c.name;
    }
}

TEST(TextureSampling, AResampledGradientBlendsFromBottomToTopAndKeepsItsEnds)
{
    // With eight rows sampled at their centres, rows 0 and 1 fall at v = 0.9375 and 0.8125, above
    // the black centre, and rows 6 and 7 below the white one. Clamping therefore keeps two pure
    // rows at each end, and only rows 2 to 5 blend.
    const auto tall = Column({engine::TextureWrap::Clamp, engine::TextureFilter::Bilinear})->Resampled(1, 8);
    ASSERT_NE(tall, nullptr);
    const auto grey = [&tall](int row) { return tall->ArgbPixels()[static_cast<std::size_t>(row)] & 0xFFu; };
    EXPECT_EQ(grey(0), 0u);
    EXPECT_EQ(grey(1), 0u);
    EXPECT_EQ(grey(6), 255u);
    EXPECT_EQ(grey(7), 255u);
    for (int row = 1; row < 8; ++row) {
        EXPECT_GE(grey(row), grey(row - 1)) << row;
    }
    // A zero width gives null, not an empty texture.
    EXPECT_EQ(Column({})->Resampled(0, 4), nullptr);
}

} // namespace
