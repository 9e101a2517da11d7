// The background mover: its two lists, the next and the random picture, an empty list and a
// picture with no pixels, the tile grid's place, and the game's content draws that choose it.
#include "flow/NewGameFixture.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/BgMover.h"
#include "play/GameScreenObjects.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace tarvo;

// A picture that remembers which it is by its width in pixels (before the tiles ask for their size).
BgMover::Picture Plain(int id)
{
    return [id](int width, int height) {
        std::vector<engine::Color32> pixels(static_cast<std::size_t>(width * height),
                                            engine::Color32{static_cast<std::uint8_t>(id), 0, 0, 255});
        return engine::Texture::FromPixels(width, height, pixels);
    };
}

BgMover::Picture NoPixels()
{
    return [](int, int) { return std::shared_ptr<engine::Texture>(); };
}

class Background : public testsupport::NewGameTest {
protected:
    Background()
    {
        s.screen.SetSize(1200, 800);
        s.Step(); // lays the screen out
    }
    BgMover& Mover() { return *GameScreen::Objects(gm).bgMover; }
    // The id painted into a mover's tiles' picture.
    static unsigned ShownId(const BgMover& mover)
    {
        return mover.MovingImages.front()->GetTexture()->ArgbPixels().front() >> 16 & 0xFFu;
    }
};

TEST_F(Background, TheListsJoinCurrentFirstAndTheNextPictureWrapsRound)
{
    BgMover& mover = s.scene.CreateObject("Mover").AddComponent<BgMover>();
    mover.BgSprites = {Plain(1), Plain(2), Plain(3)};
    mover.TarvoOriginalBgSprites = {Plain(4), Plain(5)};
    ASSERT_EQ(mover.AllBgSprites().size(), 5u);
    EXPECT_EQ(mover.AllBgSprites()[0](1, 1)->ArgbPixels().front() >> 16 & 0xFF, 1u);
    EXPECT_EQ(mover.AllBgSprites()[3](1, 1)->ArgbPixels().front() >> 16 & 0xFF, 4u);

    for (auto [set, index] : {std::pair{7, 2}, std::pair{-1, 4}, std::pair{4, 4}, std::pair{10, 0}}) {
        mover.SetBgIndex(set);
        EXPECT_EQ(mover.BgIndex(), index) << set;
    }
    mover.SetBgIndex(4);
    mover.SelectBackground(false);
    EXPECT_EQ(mover.BgIndex(), 0) << "past the last picture comes the first";
}

TEST_F(Background, AnEmptyListChangesNothingAndAPictureWithoutPixelsIsRefused)
{
    BgMover& empty = s.scene.CreateObject("Empty").AddComponent<BgMover>();
    empty.InitBackground();
    empty.SelectBackground(true);
    empty.SelectBackground(false);
    empty.SetBgIndex(3);
    EXPECT_EQ(empty.BgIndex(), 0);

    // A mover over the game screen's tiles, with a picture that gives no pixels.
    BgMover& fresh = s.scene.CreateObject("Fresh").AddComponent<BgMover>();
    fresh.BgSprites = {Plain(1), NoPixels()};
    fresh.MovingImages = Mover().MovingImages;
    fresh.SetTilesWidthAndHeight(3.0f, 2.0f);
    EXPECT_EQ(ShownId(fresh), 1u);
    const auto shown = fresh.MovingImages.front()->GetTexture();
    fresh.SelectBackground(false);
    EXPECT_EQ(fresh.BgIndex(), 1);
    EXPECT_EQ(fresh.MovingImages.front()->GetTexture(), shown) << "the tiles keep the last picture";
}

TEST_F(Background, TheTilesLieFromOneTileUpAndLeftOfTheReferenceScreen)
{
    BgMover& mover = Mover();
    ASSERT_EQ(mover.MovingImages.size(), 16u);
    EXPECT_FLOAT_EQ(BgMover::TileReferenceX(0), -120.0f);
    EXPECT_FLOAT_EQ(BgMover::TileReferenceY(0), -80.0f);
    EXPECT_FLOAT_EQ(BgMover::TileReferenceX(15), 240.0f);
    EXPECT_FLOAT_EQ(BgMover::TileReferenceY(15), 160.0f);
    const DrawingRoutines& d = DrawingRoutines::Instance();
    for (const int tile : {0, 5, 15}) {
        const auto& rect =
            *mover.MovingImages[static_cast<std::size_t>(tile)]->GetGameObject().GetComponent<engine::RectTransform>();
        const engine::Vec2 at = d.RectPositionOnBoardUsingVxrPixelRefferenceCordinates(BgMover::TileReferenceX(tile),
                                                                                       BgMover::TileReferenceY(tile));
        EXPECT_FLOAT_EQ(rect.anchoredPosition.x, at.x) << tile;
        EXPECT_FLOAT_EQ(rect.anchoredPosition.y, at.y) << tile;
        // Four tiles across and down cover twice the screen: 0.75 x 0.5 of its height each.
        EXPECT_NEAR(rect.sizeDelta.x, 0.75f * 800.0f, 0.5f) << tile;
        EXPECT_NEAR(rect.sizeDelta.y, 0.5f * 800.0f, 0.5f) << tile;
    }
    // Tile 5 starts at the reference screen's top left corner: the screen's.
    const engine::Rect tile5 =
        mover.MovingImages[5]->GetGameObject().GetComponent<engine::RectTransform>()->WindowBounds();
    EXPECT_NEAR(tile5.x, 0.0f, 0.5f);
    EXPECT_NEAR(tile5.y, 0.0f, 0.5f);
}

TEST_F(Background, OutsideAMatchAGameNumberAlwaysGivesItsBackground)
{
    // A replay plays the game of its number again, whatever was drawn before it.
    const auto play = [this](int gameNumber) {
        RandomGenerator::NewRandNotArena();
        PlayerData::difficulty.Set(DIFF_EASY);
        gm.GameNumber = gameNumber;
        gm.Mode = MODE_STARTREPLAY;
        gm.display();
        return Mover().BgIndex();
    };
    std::set<int> seen;
    for (const int number : {11, 12, 13, 14, 15, 16, 17, 18}) {
        const int first = play(number);
        EXPECT_EQ(play(number), first) << number;
        seen.insert(first);
    }
    EXPECT_GT(seen.size(), 1u) << "the background follows the game number";
}

TEST_F(Background, InAMatchTheBackgroundTakesOneDrawBetweenTheBoardAndTheSequence)
{
    // The match's stream counts up; a board of 4 rows without skulls at Armageddon's 10 columns.
    int draws = 0;
    RandomGenerator::SetMatchSource([&draws](int, int) { return (draws++ * 37) % 100; });
    PlayerData::NumOfRows.Set(4);
    PlayerData::NumOfSkulls.Set(0);
    PlayerData::MagicFrequency.Set(0);
    StartGame(DIFF_ARMAGEDDON);
    // The game number (2), the board (10 x 4), the background (1), the sequence (1000).
    const int board = 10 * 4;
    EXPECT_EQ(draws, 2 + board + 1 + 1000);
    const int firstOfTheSequence = 2 + board + 1;
    EXPECT_EQ(gm.TarvoSequence[0], static_cast<TarvoType>(RandomGenerator::Scale((firstOfTheSequence * 37) % 100) % 7));
    EXPECT_EQ(gm.MapValue[0][0], static_cast<TarvoType>(RandomGenerator::Scale((2 * 37) % 100) % 7));
}

} // namespace
