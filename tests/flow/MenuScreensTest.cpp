// The menu screens drawn in landscape and portrait: the main page on its wood board, the classic
// popup over it, the left menu open on its tourney page and the high-score board of its other page. (TARVO_KEEP_SHOTS
// names a folder that keeps the pictures.)
#include "WindowsFixture.h"

#include "economy/GameInventory.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollSnap.h"
#include "flow/menus/ClassicPopup.h"
#include "flow/menus/LeftMenuScript.h"
#include "flow/menus/MenuObjects.h"
#include "support/KeptShot.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace tarvo;

// A screen size to run the tests at. The name ends up both in the test's name and in the names of
// the kept pictures.
struct Size {
    int width;
    int height;
    const char* name;
};

class MenuScreens : public ::testing::TestWithParam<Size> {
protected:
    // The backend takes the scene's screen, so s has to be declared before backend: members are
    // built in the order of their declaration.
    MenuScreens() : backend(GetParam().width, GetParam().height, s.screen)
    {
        s.screen.SetSize(GetParam().width, GetParam().height);
        s.gm->Mode = MODE_BETWEENGAMES;
        // The mode is set before these frames, so they already run the menu at the chosen size.
        s.Frames(3);
    }

    engine::PixelImage Shoot(const std::string& name)
    {
        // Thirty frames give a slide or page turn started just before the call time to run, so the
        // picture does not catch it at its beginning.
        s.Frames(30);
        backend.GetRenderer().RenderScene(s.scene);
        engine::PixelImage image = testsupport::KeptShot(backend.GetRenderer(), dir.Path(), name + "-" + GetParam().name);
        EXPECT_GT(image.width, 0);
        return image;
    }
    // The share of wood-brown pixels in a box given in fractions of the screen.
    static double Wood(const engine::PixelImage& image, float x0, float y0, float x1, float y1)
    {
        // Every third pixel in both directions is sampled, about a ninth of the box. A pixel
        // counts as wood when red leads green by more than 15, green leads blue by more than 10
        // and red is over 90: (150, 100, 60) counts, (150, 140, 60) does not.
        long wood = 0;
        long all = 0;
        for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); y += 3) {
            for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width); x += 3) {
                const engine::Color32 p = image.At(x, y);
                wood += p.r > p.g + 15 && p.g > p.b + 10 && p.r > 90 ? 1 : 0;
                ++all;
            }
        }
        // A box too small to hold a sample gives 0 and avoids a division by zero.
        return all == 0 ? 0.0 : static_cast<double>(wood) / static_cast<double>(all);
    }
    MenuObjects& Objects() { return MainMenu::Objects(*s.gm); }

    // The order of these members matters: the scene is built first and destroyed last, since the
    // backend is built on its screen.
    testsupport::WindowsScene s;
    engine::HeadlessBackend backend;
    testsupport::TempDir dir;
};

TEST_P(MenuScreens, TheMainPageStandsOnWoodInTheMiddleWithNothingOverItsEdges)
{
    const engine::PixelImage page = Shoot("main-page");
    ASSERT_GT(page.width, 0);
    EXPECT_GT(Wood(page, 0.35f, 0.3f, 0.65f, 0.7f), 0.5) << "the main page's board";
    // Each strip is 2% of the width, about 25 pixels of 1280. The two shares are added, so the sum
    // could reach 2 and the limit of 0.4 is an average of 0.2 a side.
    EXPECT_LT(Wood(page, 0.0f, 0.0f, 0.02f, 1.0f) + Wood(page, 0.98f, 0.0f, 1.0f, 1.0f), 0.4)
        << "the board keeps off the screen's edges";

    // The coin balance turns the view to the coins panel, which lists the goodies held.
    GameInventory::giveCurrency(40);
    s.gm->OnMobileGoldBalanceButtonPressed();
    const engine::PixelImage coins = Shoot("main-page-coins");
    EXPECT_EQ(Objects().MainPagePanels->CurrentPage(), MenuObjects::kCoinsPanel);
    EXPECT_EQ(Objects().GoldBalanceButton.caption->Text(), "40");
    EXPECT_EQ(Objects().CoinsPageBalance->Text(), "40");
    EXPECT_TRUE(Objects().GoodieBalances[0]->GetGameObject().ActiveInHierarchy());
    // Coins were given but no goodies, so the first goodie's line has to read a balance of 0.
    EXPECT_NE(Objects().GoodieBalances[0]->Text().find(": 0"), std::string::npos);
    EXPECT_GT(Wood(coins, 0.35f, 0.3f, 0.65f, 0.7f), 0.4);
    Objects().MainPagePanels->GoToScreen(1, false);
    // Nothing is measured on this page. The call keeps its picture and checks that it is not
    // empty.
    Shoot("main-page-puzzle");
    // The first page is brought back so that the popup is drawn over the main page.
    Objects().MainPagePanels->GoToScreen(0, false);

    Objects().classicPopup->ShowClassicPopup();
    const engine::PixelImage classic = Shoot("classic-popup");
    EXPECT_GT(Wood(classic, 0.4f, 0.4f, 0.6f, 0.6f), 0.4) << "the classic popup's board";
    Objects().classicPopup->CloseClassicPopup();
}

TEST_P(MenuScreens, TheLeftMenuSlidesInFromTheLeftOnItsTourneyPageAndShowsTheBoardOnTheOther)
{
    const engine::PixelImage closed = Shoot("left-menu-closed");
    Objects().leftMenu->OpenPanel(false);
    const engine::PixelImage tourney = Shoot("left-menu-tourney");
    // The limit is a rise over the closed picture and not a fixed share, because the menu behind
    // may show brown in this strip already.
    EXPECT_GT(Wood(tourney, 0.0f, 0.3f, 0.08f, 0.7f), Wood(closed, 0.0f, 0.3f, 0.08f, 0.7f) + 0.3)
        << "the open panel covers the screen's left edge";
    Objects().leftMenu->ToggleTournamentAndRankPanel();
    // Without the board on screen the wood measured next would say nothing about it, so the test
    // stops here.
    ASSERT_TRUE(Objects().ScoreBoardPage->ActiveSelf());
    const engine::PixelImage board = Shoot("left-menu-leaderboard");
    EXPECT_GT(Wood(board, 0.4f, 0.05f, 0.6f, 0.12f), 0.5) << "the high-score board's wood over the menu";
    Objects().leftMenu->ClosePanel();
    // No frame runs between the closing and this check: the board has to go at once and not at the
    // end of the slide.
    EXPECT_FALSE(Objects().ScoreBoardPage->ActiveSelf()) << "the board goes with the panel";
}

// The last argument names the runs after their layout. GoogleTest accepts letters, digits and
// underscores in such names, so a new size needs a name of that kind, and one not used yet.
INSTANTIATE_TEST_SUITE_P(LandscapeAndPortrait, MenuScreens,
                         ::testing::Values(Size{1280, 720, "landscape"}, Size{720, 1280, "portrait"}),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string(info.param.name); });

} // namespace
