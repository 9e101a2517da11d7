// The goodie shop and the revive offer as drawn over a game, on a wide and on a tall window: wood
// in the middle, the shop's red discount ribbons, the coin on the price buttons. TARVO_KEEP_SHOTS
// names a folder to keep the pictures in.
#include "GameWindowsFixture.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "flow/GameInventoryShop.h"
#include "support/KeptShot.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tarvo;

struct Colours {
    int ribbonRed = 0;
    int coinGold = 0;
};

Colours Count(const engine::PixelImage& shot)
{
    Colours counted;
    for (const auto& p : shot.pixels) {
        counted.ribbonRed += p.r > 170 && p.g < 60 && p.b < 60 ? 1 : 0;
        counted.coinGold += p.r > 220 && p.g > 180 && p.b < 110 ? 1 : 0;
    }
    return counted;
}

// The share of the window's middle (a third of each side) that is warm like wood.
double WoodInTheMiddle(const engine::PixelImage& shot)
{
    int warm = 0;
    int all = 0;
    for (int y = shot.height / 3; y < shot.height * 2 / 3; ++y) {
        for (int x = shot.width / 3; x < shot.width * 2 / 3; ++x) {
            const auto p = shot.At(x, y);
            warm += p.r > 110 && p.r > p.b + 40 ? 1 : 0;
            ++all;
        }
    }
    return all == 0 ? 0.0 : static_cast<double>(warm) / all;
}

class ShopScreens : public testsupport::GameWindowsTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    engine::PixelImage Shoot(engine::HeadlessBackend& backend, const std::string& name)
    {
        s.Frames(3);
        backend.GetRenderer().RenderScene(s.scene);
        return testsupport::KeptShot(backend.GetRenderer(), dir.Path(), name);
    }

    testsupport::TempDir dir;
};

TEST_P(ShopScreens, TheShopAndTheOfferPanelAreDrawnOnWood)
{
    const auto [width, height] = GetParam();
    engine::HeadlessBackend backend(width, height, s.screen);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    s.Frames(3);

    gm.seams.goodieShop->SetupGoodieShop(WildCard);
    const engine::PixelImage shop = Shoot(backend, "shop-" + size);
    ASSERT_EQ(shop.width, width);
    EXPECT_GT(WoodInTheMiddle(shop), 0.2);
    const Colours inShop = Count(shop);
    EXPECT_GT(inShop.ribbonRed, 2000) << "the discount ribbons";
    EXPECT_GT(inShop.coinGold, 1000) << "the coins on the prices";
    gm.seams.goodieShop->HideGoodiesShop();

    gm.WeDied = true;
    gm.showReviveOffer(-1, -1);
    const engine::PixelImage offer = Shoot(backend, "offer-" + size);
    EXPECT_GT(WoodInTheMiddle(offer), 0.3);
    EXPECT_GT(Count(offer).coinGold, 300) << "the coin on the price";
    EXPECT_EQ(Count(offer).ribbonRed, 0);
}

INSTANTIATE_TEST_SUITE_P(WideAndTall, ShopScreens, ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}));

} // namespace
