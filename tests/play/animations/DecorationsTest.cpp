// The small decorative components: a frame-by-frame picture animation, a vertical gradient and
// drifting tiles.
#include "../../engine/UiFixture.h"

#include "engine/render/Texture.h"
#include "engine/ui/Tweener.h"
#include "play/animations/GradientBackground.h"
#include "play/animations/ImageDOCrossfade.h"
#include "play/animations/RawImageTileScroller.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace tarvo;

// Steps three decorative components by hand: each Frame moves a virtual clock, begins a frame and
// updates the scene, so the results depend on the given seconds and not on real time. The picture
// animation is checked by which texture the image holds, the gradient by the pixels it produces,
// and the tile scroller by its offset and the image's UV rectangle.
class Decorations : public uitest::UiFixture {
protected:
    void Frame(double seconds)
    {
        clock.Advance(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
        time.BeginFrame();
        scene.Update();
    }
    // A single grey pixel. Tests compare the shared pointers and not the pixels, so each call
    // gives a picture that can be told apart.
    static std::shared_ptr<engine::Texture> Picture(std::uint8_t grey)
    {
        return engine::Texture::FromPixels(1, 1, std::vector<engine::Color32>{{grey, grey, grey, 255}});
    }
};

TEST(FrameIndex, IsTheFloorModuloTheCountAndNeverNegative)
{
    struct Case {
        float value;
        std::size_t count;
        std::size_t index;
    };
    // Flooring comes first: -0.5 becomes -1, which is 2 modulo 3, where the % of C++ would give -1
    // and an index outside the sprites. A count of 0 gives 0 instead of dividing by zero.
    const Case cases[] = {{0.0f, 3, 0}, {2.9f, 3, 2}, {3.0f, 3, 0}, {-0.5f, 3, 2}, {-4.0f, 3, 2}, {7.5f, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ImageDOCrossfade::FrameIndex(c.value, c.count), c.index) << c.value << " of " << c.count;
    }
}

TEST_F(Decorations, AFrameAnimationShowsEachSpriteInTurnThenTheFinalOne)
{
    engine::Image& image = *Box("Picture", {}, {10.0f, 10.0f}).GetGameObject().GetComponent<engine::Image>();
    const std::vector<std::shared_ptr<engine::Texture>> sprites{Picture(10), Picture(20), Picture(30)};
    const auto final = Picture(99);
    struct Case {
        const char* name;
        float timeToShowEachSprite;
        std::vector<int> seen; // the sprite shown after each 0.25 s of a 1.5 s animation
    };
    // With 0 the 1.5 s are shared by three sprites, so after 0.25 s the value is 0.5 and sprite 0
    // still shows, and after 0.5 s it is 1. With 0.25 the value grows by 1 per sample, and 3 wraps
    // round to sprite 0. With -0.25 it falls by 1 per sample: -1 gives sprite 2 and -4 gives 2
    // again.
    const Case cases[] = {
        // 0: each sprite once over the duration, half a second each.
        {"each once", 0.0f, {0, 1, 1, 2, 2}},
        // 0.25 s each: six steps, round the three twice.
        {"a quarter second each", 0.25f, {1, 2, 0, 1, 2}},
        // A negative time runs the index backwards, still within the sprites.
        {"backwards", -0.25f, {2, 1, 0, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int completed = 0;
        ImageDOCrossfade::DOFrameAnimationImage(image, sprites, final, c.timeToShowEachSprite, 1.5f,
                                                [&completed] { ++completed; });
        // A frame of no length, so the samples that follow count from the start of the animation.
        Frame(0.0);
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.seen.size(); ++i) {
            Frame(0.25);
            // A texture that is not among the sprites gives 3, which occurs in none of the
            // expected lists, so showing the final picture too early fails the test.
            seen.push_back(
                static_cast<int>(std::find(sprites.begin(), sprites.end(), image.GetTexture()) - sprites.begin()));
        }
        EXPECT_EQ(seen, c.seen);
        // Five samples reach 1.25 s; another 0.3 s passes the end at 1.5 s, where the final
        // picture must appear and the callback run once.
        Frame(0.3);
        EXPECT_EQ(image.GetTexture(), final);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(Decorations, AFrameAnimationWithoutSpritesShowsTheFinalOneAndCompletesAtOnce)
{
    engine::Image& image = *Box("Picture", {}, {10.0f, 10.0f}).GetGameObject().GetComponent<engine::Image>();
    int completed = 0;
    const auto final = Picture(99);
    // Both effects are checked before any frame has run, and the later frame of 2 s makes sure
    // that no leftover animation calls the callback again.
    ImageDOCrossfade::DOFrameAnimationImage(image, {}, final, 0.1f, 1.0f, [&completed] { ++completed; });
    EXPECT_EQ(image.GetTexture(), final);
    EXPECT_EQ(completed, 1);
    Frame(2.0);
    EXPECT_EQ(completed, 1);
    ImageDOCrossfade::SetAlpha(image, 0.25f);
    EXPECT_FLOAT_EQ(ImageDOCrossfade::GetAlpha(image), 0.25f);
}

TEST_F(Decorations, AGradientBlendsFromItsBottomColourUpToItsTopAtTheDrawnSize)
{
    engine::GameObject& object = Box("Sky", {}, {40.0f, 100.0f}).GetGameObject();
    auto& gradient = object.AddComponent<GradientBackground>();
    gradient.bottomColor = {1.0f, 0.0f, 0.0f, 1.0f};
    gradient.topColor = {0.0f, 0.0f, 1.0f, 1.0f};
    Frame(0.016);
    const auto& texture = gradient.GradientTexture();
    ASSERT_NE(texture, nullptr);
    // Two pixels are enough, because bilinear filtering blends between them when the picture is
    // drawn. Clamping keeps the ends pure; with repeating, the top edge would mix in the bottom
    // colour and the other way round.
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Sampling().wrap, engine::TextureWrap::Clamp);
    EXPECT_EQ(texture->Sampling().filter, engine::TextureFilter::Bilinear);
    const auto& shown = object.GetComponent<engine::Image>()->GetTexture();
    // The image holds a texture as high as the box, 100 rows stored from the top down. The mask
    // leaves alpha out of the comparison.
    ASSERT_EQ(shown->Height(), 100);
    EXPECT_EQ(shown->ArgbPixels().front() & 0xFFFFFFu, 0x0000FFu); // the top row
    EXPECT_EQ(shown->ArgbPixels().back() & 0xFFFFFFu, 0xFF0000u);  // the bottom row
    // Unset colours blend white at the bottom to black at the top.
    GradientBackground plain;
    EXPECT_EQ(plain.bottomColor.r, 1.0f);
    EXPECT_EQ(plain.topColor.r, 0.0f);
}

TEST_F(Decorations, TilesDriftByTheirScrollAndTheOffsetStaysWithinOneTile)
{
    engine::GameObject& object = scene.CreateObject("Tiles", canvas);
    object.AddComponent<engine::RectTransform>();
    auto& image = object.AddComponent<engine::RawImage>();
    auto& scroller = object.AddComponent<RawImageTileScroller>();
    scroller.repeatCount = {4.0f, 2.0f};
    scroller.scroll = {0.3f, -0.2f};
    Frame(0.0);
    // The repeat count becomes the size of the UV rectangle, so the tiles repeat 4 times across
    // and 2 times down.
    EXPECT_FLOAT_EQ(image.UvRect().width, 4.0f);
    EXPECT_FLOAT_EQ(image.UvRect().height, 2.0f);
    for (int i = 0; i < 100; ++i) {
        Frame(0.1);
    }
    // 3 and -2 tiles gone by: back where they started (0, or a hair under 1), within [0, 1).
    for (const float offset : {scroller.offset.x, scroller.offset.y}) {
        // Adding 0.1 s a hundred times gathers rounding error, so the offset may land just above 0
        // or just below 1. The smaller of the two distances accepts both.
        EXPECT_GE(offset, 0.0f);
        EXPECT_LT(offset, 1.0f);
        EXPECT_NEAR(std::min(offset, 1.0f - offset), 0.0f, 1e-3f);
    }
    scroller.offset = {};
    Frame(0.5);
    // From zero, half a second gives 0.3 * 0.5 = 0.15 across and -0.2 * 0.5 = -0.1 down, which
    // wraps to 0.9.
    EXPECT_NEAR(image.UvRect().x, 0.15f, 1e-3f);
    EXPECT_NEAR(image.UvRect().y, 0.9f, 1e-3f);
}

} // namespace
