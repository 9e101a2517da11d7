// The goodie shop over a game in play: its packs and ribbons from the remote prices, buying a pack
// with coins, too few coins, packs that cannot be sold, and closing it back to the game.
#include "GameWindowsFixture.h"
#include "ScriptedRemoteConfig.h"

#include "economy/GameInventory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GameInventoryShop.h"
#include "flow/OfferPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tarvo;
using testsupport::Shown;

// What one pack shows: its count, its price and its ribbon (none when empty).
struct Pack {
    // The texts are kept just as the labels hold them, so a count includes its prefix, as in "X
    // 9".
    std::string reward;
    std::string price;
    std::string ribbon;
    // Comparing whole vectors of packs with EXPECT_EQ needs this; it compares the three strings in
    // turn.
    bool operator==(const Pack&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Pack. It makes a failed comparison print readable packs.
std::ostream& operator<<(std::ostream& out, const Pack& pack)
{
    return out << "{" << pack.reward << ", " << pack.price << ", " << pack.ribbon << "}";
}

// The base fixture has already started a game, run two frames and cleared the recorded events, so
// event counts in these tests begin at zero.
class GoodieShop : public testsupport::GameWindowsTest {
protected:
    // Looks the component up on each call and dereferences the result unchecked, so the scene has
    // to contain one.
    GameInventoryShop& Shop() { return *s.scene.FindComponent<GameInventoryShop>(); }

    // Turns the packs now on display into plain values, in display order. On the way it checks
    // that the three other ribbons are hidden, so the middle one alone decides the ribbon text. A
    // hidden middle ribbon gives an empty string, whatever its label still holds.
    std::vector<Pack> Packs()
    {
        std::vector<Pack> packs;
        for (const GoodieShopButtonHandler* pack : Shop().goodieShopButtonHandlerArray) {
            EXPECT_FALSE(Shown(pack->CornerRibbon) || Shown(pack->BottomLeftRibbon) || Shown(pack->SpecialOfferRibbon));
            packs.push_back({pack->RewardText->Text(), pack->ButtonText->Text(),
                             Shown(pack->MiddleRibbon) ? pack->MiddleRibbonText->Text() : ""});
        }
        return packs;
    }
    // The index counts from zero, so PackButton(1) is the second pack; at() throws if the shop
    // shows fewer packs.
    ButtonExt& PackButton(std::size_t index) { return *Shop().goodieShopButtonHandlerArray.at(index)->Button; }

    // The last "goodie_shop_item_clicked" report's balance and sufficiency.
    std::pair<std::int64_t, std::int64_t> LastClickReport() const
    {
        const auto clicks = s.analytics.Named(AnalyticsComponent::EVT_GOODIE_SHOP_ITEM_CLICKED);
        // With no report yet, back() would be undefined, so a pair that no real click is expected
        // to give makes the comparison fail cleanly.
        if (clicks.empty()) {
            return {-1, -1};
        }
        return {clicks.back().Integer("gold_balance"), clicks.back().Integer("sufficient_balance")};
    }
};

struct ShopCase {
    GoodieType goodie;
    std::string title;
    std::vector<Pack> packs;
};

TEST_F(GoodieShop, TheDefaultPacksCarryTheirDiscountRibbons)
{
    // The discount compares a pack with the same count bought at the first pack's unit price,
    // rounded up. Nine wildcards at 29 for 3 would cost 87; 73 saves 16.09 percent, shown as 17.
    // The first pack is the yardstick and so has no ribbon.
    const ShopCase cases[] = {
        {WildCard, "Wildcard", {{"X 3", "29", ""}, {"X 9", "73", "17% Off"}, {"X 18", "128", "27% Off"}}},
        {Stone, "Stone", {{"X 3", "39", ""}, {"X 6", "66", "16% Off"}, {"X 9", "88", "25% Off"}}},
        {RowBuilder, "Row Builder", {{"X 3", "19", ""}, {"X 9", "49", "15% Off"}, {"X 18", "88", "23% Off"}}},
        {Mulligan, "Mulligan", {{"X 3", "9", ""}, {"X 9", "24", "12% Off"}, {"X 18", "44", "19% Off"}}},
    };
    for (const ShopCase& c : cases) {
        gm.seams.goodieShop->SetupGoodieShop(c.goodie);
        s.Step();
        EXPECT_TRUE(Shop().IsGoodieShopShowing());
        EXPECT_EQ(Shop().GoodieShopTitle->Text(), c.title);
        EXPECT_EQ(Packs(), c.packs) << c.title;
        for (const GoodieShopButtonHandler* pack : Shop().goodieShopButtonHandlerArray) {
            EXPECT_NE(pack->IconImage->GetTexture(), nullptr);
            EXPECT_TRUE(Shown(&pack->ButtonIconImage->GetGameObject())) << "the offer panel's coin";
        }
        // Each opening is closed before the next, which is why the setup and hide events below
        // both come to four.
        Shop().OnDismissGoodieShopPressed();
    }
    EXPECT_EQ(Events(AnalyticsComponent::EVT_SETUP_GOODIE_SHOP), 4);
    EXPECT_EQ(Events(AnalyticsComponent::EVT_HIDE_GOODIE_SHOP), 4);
    s.Step();
    // Four openings with three packs each would add up to twelve children if dismissed packs
    // stayed in the container.
    EXPECT_EQ(Shop().GoodieShopVerticalOptionsContainer->Children().size(), 3u) << "earlier openings' packs are gone";
}

TEST_F(GoodieShop, ABalanceOfZeroOpensTheShopOverThePausedGameAndClosingItResumes)
{
    GameInventory& inventory = *gm.Inventory;
    // With no stones left, LoadStone opens the shop instead of loading one, and the current piece
    // does not become a stone.
    GameInventory::updateGoodiesInPlayerData(Stone, 0);
    inventory.LoadStone();
    s.Step();
    ASSERT_TRUE(Shop().IsGoodieShopShowing());
    EXPECT_EQ(Shop().GoodieShopTitle->Text(), "Stone");
    EXPECT_EQ(gm.Mode, MODE_PAUSE_GAME_PLAY);
    // The pause remembers play as the mode to go back to, and closing the shop with Escape returns
    // there.
    EXPECT_EQ(gm.OldMode, MODE_PLAYGAME);
    EXPECT_NE(gm.CurrentTarvo.type, TARVO_STONE);

    s.Key(engine::key::Escape);
    EXPECT_FALSE(Shop().IsGoodieShopShowing());
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
}

TEST_F(GoodieShop, ExactlyThePriceBuysThePackAndOkClosesTheShop)
{
    gm.seams.goodieShop->SetupGoodieShop(RowBuilder);
    s.Step();
    // Exactly the price of the second Row Builder pack, nine for 49, so this is the edge where the
    // balance just suffices. The zero checked afterwards also shows that the player began with no
    // coins.
    GameInventory::giveCurrency(49);
    // The stock is measured before the purchase and compared relatively, so the test does not
    // depend on how many goodies a player starts with.
    const int before = GameInventory::productBalance(RowBuilder);
    s.Tap(PackButton(1));

    EXPECT_EQ(GameInventory::currencyBalance(), 0);
    EXPECT_EQ(GameInventory::productBalance(RowBuilder), before + 9);
    // The report carries the balance from before the purchase, 49, not the 0 that remains after
    // it.
    EXPECT_EQ(LastClickReport(), (std::pair<std::int64_t, std::int64_t>{49, 1}));
    const auto spent = s.analytics.Named(AnalyticsComponent::BackendAnalyticsEventAndParameterNames::EventSpendVirtualCurrency());
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(s.gm->Dialogs().InfoLabel->Text(), GameInventoryShop::PURCHASE_SUCCESSFUL);
    ASSERT_TRUE(Shown(&s.Dialogs().InfoOkButton.button->GetGameObject()));
    EXPECT_TRUE(Shop().IsGoodieShopShowing()) << "the shop waits for the message";

    // Confirming the message closes the shop as well and puts the game back in play, with no
    // separate dismissal.
    s.Tap(*s.Dialogs().InfoOkButton.button);
    EXPECT_FALSE(Shop().IsGoodieShopShowing());
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
}

TEST_F(GoodieShop, TooFewCoinsAreReportedAndBuyNothing)
{
    gm.seams.goodieShop->SetupGoodieShop(Mulligan);
    s.Step();
    // One coin short of the second Mulligan pack, which costs 24. The click is still reported,
    // with the balance and a sufficiency of 0, but nothing is spent or added, no message with an
    // OK button appears, and the game stays paused under the shop.
    GameInventory::giveCurrency(23);
    const int before = GameInventory::productBalance(Mulligan);
    s.Tap(PackButton(1));

    EXPECT_EQ(LastClickReport(), (std::pair<std::int64_t, std::int64_t>{23, 0}));
    EXPECT_EQ(GameInventory::currencyBalance(), 23);
    EXPECT_EQ(GameInventory::productBalance(Mulligan), before);
    EXPECT_FALSE(Shown(&s.Dialogs().InfoOkButton.button->GetGameObject()));
    EXPECT_TRUE(Shop().IsGoodieShopShowing());
    EXPECT_EQ(gm.Mode, MODE_PAUSE_GAME_PLAY);
}

TEST_F(GoodieShop, PacksOfNoGoodiesOrANegativePriceAreNotSoldAndAFreeFirstPackGivesNoRibbons)
{
    flowtest::BoundRemoteValues remote;
    // The values have to be set before the shop is set up, since its packs are built from them at
    // that point. An amount of 0 and a negative price each drop their pack, leaving only the first
    // stone pack.
    remote.Set("StonePack2Amount", 0);
    remote.Set("StonePack3Price", -40);
    remote.Set("WildcardPack1Price", 0);
    GameInventory::giveCurrency(5);

    gm.seams.goodieShop->SetupGoodieShop(Stone);
    s.Step();
    EXPECT_EQ(Packs(), (std::vector<Pack>{{"X 3", "39", ""}}));
    Shop().OnDismissGoodieShopPressed();

    gm.seams.goodieShop->SetupGoodieShop(WildCard);
    s.Step();
    // A price of 0 is allowed, unlike a negative one, so the free pack is listed. As the yardstick
    // for the others it gives no unit price to compare with, so their ribbons disappear.
    EXPECT_EQ(Packs(), (std::vector<Pack>{{"X 3", "0", ""}, {"X 9", "73", ""}, {"X 18", "128", ""}}));
    s.Tap(PackButton(0));
    EXPECT_EQ(GameInventory::currencyBalance(), 5) << "a free pack costs nothing";
}

TEST_F(GoodieShop, TheDiscountIsNeverWorkedOutFromAZeroOrNegativeValue)
{
    struct Case {
        int price, amount, firstPrice, firstAmount, discount;
    };
    // The second row is dearer than the first pack for the same count and gives 0, not a negative
    // discount. The two rows with a pair of negative values matter because the signs would cancel
    // in a division and yield a believable 17.
    const Case cases[] = {
        {73, 9, 29, 3, 17}, {30, 3, 29, 3, 0},  {0, 9, 29, 3, 0},   {73, 0, 29, 3, 0},
        {73, 9, 0, 3, 0},   {73, 9, 29, 0, 0},  {73, 9, -29, -3, 0}, {-73, -9, 29, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameInventory::GoodieShopDiscount(c.price, c.amount, c.firstPrice, c.firstAmount), c.discount)
            << c.price << " for " << c.amount << " against " << c.firstPrice << " for " << c.firstAmount;
    }
}

TEST_F(GoodieShop, WithoutTheOfferPanelsCoinThePriceStandsAlone)
{
    // The packs take their coin picture from this slot of the offer panel, so it is emptied before
    // the shop is set up. The packs must still appear, only without the coin.
    s.Dialogs().offerPanel->OfferIcons[0] = nullptr;
    gm.seams.goodieShop->SetupGoodieShop(Stone);
    s.Step();
    ASSERT_TRUE(Shop().IsGoodieShopShowing());
    for (const GoodieShopButtonHandler* pack : Shop().goodieShopButtonHandlerArray) {
        EXPECT_FALSE(Shown(&pack->ButtonIconImage->GetGameObject()));
    }
    EXPECT_EQ(Packs().size(), 3u);
}

} // namespace
