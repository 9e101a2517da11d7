// The revive handler's prices: the table read from the remote prices at first use, what each
// revive in a row costs and whether a video may pay for it, the tutorial beyond the table, and the
// default price that stands in for a negative one.
#include "ScriptedRemoteConfig.h"

#include "engine/store/PreferenceStore.h"
#include "flow/ReviveHandler.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;

// Sets a number of revives already used and asks the revive handler for its price, its video
// option and whether it offers a revive at all. The handler is a single shared instance, so it is
// dropped before and after each test; the next Instance() call then reads the remote prices again.
// Remote values must therefore be set before a test first calls Instance(). The player record is
// bound to a store in memory with the tutorial marked as completed, which the tutorial test
// undoes.
class RevivePricing : public ::testing::Test {
protected:
    RevivePricing()
    {
        ReviveHandler::Drop();
        PlayerData::Bind(store);
        PlayerData::TutorialCompleted.Set(true);
    }
    ~RevivePricing() override
    {
        ReviveHandler::Drop();
        PlayerData::Unbind();
    }

    engine::MemoryPreferenceStore store;
    flowtest::BoundRemoteValues remote;
};

// `revivesInARow` counts the revives already taken, so 0 describes the first offer.
struct PriceCase {
    int revivesInARow;
    int coins;
    bool video;
    bool offered;
};

TEST_F(RevivePricing, EachReviveInARowHasItsPriceAndTheFourthIsNotOffered)
{
    // The video may pay for the first two revives. The fourth row still has a price, 10, though
    // nothing is offered, so a caller must ask HasReviveOffer and not judge by the price.
    const PriceCase cases[] = {{0, 10, true, true}, {1, 20, true, true}, {2, 30, false, true}, {3, 10, false, false}};
    ReviveHandler& revive = ReviveHandler::Instance();
    for (const PriceCase& c : cases) {
        revive.NumberOfRevivesInARow = c.revivesInARow;
        EXPECT_EQ(revive.GoldPrice(), c.coins) << c.revivesInARow;
        EXPECT_EQ(revive.HasRewardedVideo(), c.video) << c.revivesInARow;
        EXPECT_EQ(revive.HasReviveOffer(), c.offered) << c.revivesInARow;
    }
}

TEST_F(RevivePricing, TheTutorialOffersEveryReviveBeyondTheTableForTenCoins)
{
    PlayerData::TutorialCompleted.Set(false);
    PlayerData::difficulty.Set(DIFF_HARD);
    ReviveHandler& revive = ReviveHandler::Instance();
    // The table covers 0 to 2, so 3 is the first count beyond it and 7 lies well past it.
    for (int revives : {3, 7}) {
        revive.NumberOfRevivesInARow = revives;
        EXPECT_TRUE(revive.HasReviveOffer());
        EXPECT_EQ(revive.GoldPrice(), ReviveHandler::kPriceBeyondTable);
        EXPECT_FALSE(revive.HasRewardedVideo());
    }
}

TEST_F(RevivePricing, TheRemotePricesAreReadOnceAndANegativeOneFallsBackToItsDefault)
{
    remote.Set("Revive1Price", 0);
    remote.Set("Revive2Price", -5);
    remote.Set("Revive3Price", 45);
    ReviveHandler& revive = ReviveHandler::Instance();
    // Comes after Instance() has read the prices, so the first price stays 0 and 99 is ignored.
    // Zero is a valid price and is kept; -5 gives way to the default 20.
    remote.Set("Revive1Price", 99);
    const int expected[] = {0, 20, 45};
    for (int revives = 0; revives < 3; ++revives) {
        revive.NumberOfRevivesInARow = revives;
        EXPECT_EQ(revive.GoldPrice(), expected[revives]) << revives;
    }
}

TEST_F(RevivePricing, ResetClearsTheCountersAndKeepsHowTheGameWasLost)
{
    ReviveHandler& revive = ReviveHandler::Instance();
    revive.NumberOfRevivesInARow = 2;
    revive.ReviveOfferIsShowing = true;
    revive.ShowingRewardedVideoOption = true;
    revive.ShowingFreeOption = true;
    revive.DiedFromWallDrop = true;
    revive.WallDrops = 4;
    revive.Reset();
    EXPECT_EQ(revive.NumberOfRevivesInARow, 0);
    EXPECT_FALSE(revive.ReviveOfferIsShowing);
    EXPECT_FALSE(revive.ShowingRewardedVideoOption);
    EXPECT_FALSE(revive.ShowingFreeOption);
    // The wall drop flag and count describe the lost game, not the offer, so they survive the
    // reset.
    EXPECT_TRUE(revive.DiedFromWallDrop);
    EXPECT_EQ(revive.WallDrops, 4);
}

} // namespace
