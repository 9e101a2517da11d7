// Coins and goodies: what each change stores, answers, raises and reports, and the goodie names.
#include "economy/GameInventory.h"

#include "services/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvo::GameInventory;
using tarvo::GoodieType;
using tarvo::PlayerData;

// Drives the coin and goodie functions from tables of cases and compares four results of each
// change: the stored balance, the returned answer where there is one, the events raised and the
// analytics reports written. The fixture's handlers append each raised event to a vector, and its
// log gathers the reports. All cases of a table run in one test and share that state, so each one
// sets its own starting balance, empties the event vector and counts the reports already there
// before it makes its change. The name lookup at the end needs none of this and runs without the
// fixture.
class Inventory : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameInventory::onCurrencyBalanceChangedEvent.Subscribe([this](int balance) { coinEvents.push_back(balance); });
        GameInventory::onGoodsBalanceChangedEvent.Subscribe([this](GoodieType goodie, int balance) {
            goodsEvents.push_back({goodie, balance});
        });
    }
    // The handlers hold this fixture's address, so no event may reach them once the test object is
    // gone. TearDown runs while the vectors they write to still exist.
    void TearDown() override { GameInventory::Reset(); }

    struct GoodsEvent {
        GoodieType goodie;
        int balance;
        // Lets a whole vector of events be compared in one check, so a wrong goodie, a wrong
        // balance or an extra event all fail it.
        bool operator==(const GoodsEvent&) const = default;
    };
    // Built before SetUp and destroyed after TearDown, so it spans everything a test does.
    servicestest::AnalyticsLog log;
    std::vector<int> coinEvents;
    std::vector<GoodsEvent> goodsEvents;
};

struct CoinCase {
    const char* label;
    int balance;
    // Kept as a callable so that it runs only after the case's balance has been set.
    std::function<bool()> change;
    int balanceAfter;
    bool answer;
    std::optional<int> raised; // the coin event's balance, when raised
    const char* event;         // the report, or "" for none
    // For a spend this is what was really taken: asking for 30 with 20 in hand reports 20. For a
    // gift it is the amount asked for, even when the balance stops at the limit: 10 given at
    // INT_MAX - 3 reports 10, though only 3 fit.
    long long reported;        // its "value"
};

TEST_F(Inventory, CoinChangesStoreAnswerRaiseAndReport)
{
    const std::vector<CoinCase> cases{
        {"spending more than the balance takes what is there", 20, [] { return GameInventory::SpendGold(30, "stone"); },
         0, false, 0, "spend_virtual_currency", 20},
        {"a negative spend counts as positive", 40, [] { return GameInventory::SpendGold(-15, "stone"); }, 25, true, 25,
         "spend_virtual_currency", 15},
        {"the exact balance is spent whole", 15, [] { return GameInventory::SpendGold(15, "revive"); }, 0, true, 0,
         "spend_virtual_currency", 15},
        {"the smallest integer spends the largest", 7, [] { return GameInventory::SpendGold(INT_MIN, "stone"); }, 0,
         false, 0, "spend_virtual_currency", 7},
        {"giving a negative amount changes nothing", 12, [] { return GameInventory::giveCurrency(-5); }, 12, false,
         std::nullopt, "", 0},
        {"giving 0 still stores, raises and reports", 12, [] { return GameInventory::giveCurrency(0); }, 12, true, 12,
         "earn_virtual_currency", 0},
        {"giving adds", 12, [] { return GameInventory::giveCurrency(30); }, 42, true, 42, "earn_virtual_currency", 30},
        {"giving past the 32-bit limit stops at it", INT_MAX - 3, [] { return GameInventory::giveCurrency(10); },
         INT_MAX, true, INT_MAX, "earn_virtual_currency", 10},
    };
    for (const CoinCase& c : cases) {
        SCOPED_TRACE(c.label);
        PlayerData::CoinBalance.Set(c.balance);
        // Cleared after the balance is set, so that only events from the change itself are
        // compared.
        coinEvents.clear();
        const std::size_t reportsBefore = log.Events("analytics").size();

        EXPECT_EQ(c.change(), c.answer);
        EXPECT_EQ(GameInventory::currencyBalance(), c.balanceAfter);
        // An event carrying balance 0 differs from no event at all, hence the optional: the first
        // gives a vector holding one 0, the second an empty one. An event raised twice fails too.
        EXPECT_EQ(coinEvents, c.raised ? std::vector<int>{*c.raised} : std::vector<int>{});
        const auto reports = log.Events("analytics");
        // Looks at the first character because comparing the pointers would not compare the text.
        // The case ends here, since the last report in the log, if there is one, belongs to an
        // earlier case.
        if (*c.event == '\0') {
            EXPECT_EQ(reports.size(), reportsBefore);
            continue;
        }
        // Stops the test when the count is off, because back() would then read an older report or
        // an empty list.
        ASSERT_EQ(reports.size(), reportsBefore + 1);
        EXPECT_EQ(reports.back()["event"], c.event);
        EXPECT_EQ(reports.back()["params"]["virtual_currency_name"], "gold");
        EXPECT_EQ(reports.back()["params"]["value"], c.reported);
    }
}

TEST_F(Inventory, SpendingNamesWhatWasBought)
{
    PlayerData::CoinBalance.Set(50);
    GameInventory::SpendGold(10, "revive");
    EXPECT_EQ(log.Events("analytics").back()["params"]["item_name"], "revive");
}

struct GoodieCase {
    const char* label;
    GoodieType goodie;
    int balance;
    std::function<void()> change;
    int balanceAfter;
    const char* event;
    // The count asked for with negatives raised to 0, not the change in balance: taking 3 from a
    // balance of 1 reports 3.
    long long reported; // its "amount"
};

TEST_F(Inventory, GoodieChangesStoreRaiseAndReportAndNeverGoNegative)
{
    using tarvo::Mulligan;
    using tarvo::RowBuilder;
    using tarvo::Stone;
    using tarvo::WildCard;
    const std::vector<GoodieCase> cases{
        {"giving adds", Stone, 2, [] { GameInventory::give(Stone, 3); }, 5, "earn_goodie", 3},
        {"giving a negative count gives nothing", WildCard, 4, [] { GameInventory::give(WildCard, -5); }, 4,
         "earn_goodie", 0},
        {"giving past the 32-bit limit stops at it", Mulligan, INT_MAX - 1, [] { GameInventory::give(Mulligan, 5); },
         INT_MAX, "earn_goodie", 5},
        {"taking more than the balance leaves 0", RowBuilder, 1, [] { GameInventory::take(RowBuilder, 3); }, 0,
         "use_goodie", 3},
        {"taking a negative count adds nothing", Stone, 6, [] { GameInventory::take(Stone, -3); }, 6, "use_goodie", 0},
        {"taking one", Mulligan, 2, [] { GameInventory::take(Mulligan, 1); }, 1, "use_goodie", 1},
    };
    for (const GoodieCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Sets the starting balance directly, without going through give or take; whatever it
        // raises or reports is left out by the two lines below.
        GameInventory::updateGoodiesInPlayerData(c.goodie, c.balance);
        goodsEvents.clear();
        const std::size_t reportsBefore = log.Events("custom").size();

        c.change();
        EXPECT_EQ(GameInventory::productBalance(c.goodie), c.balanceAfter);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(goodsEvents, (std::vector<GoodsEvent>{{c.goodie, c.balanceAfter}}));
        const auto reports = log.Events("custom");
        ASSERT_EQ(reports.size(), reportsBefore + 1);
        EXPECT_EQ(reports.back()["event"], c.event);
        EXPECT_EQ(reports.back()["params"]["amount"], c.reported);
    }
}

// Four different amounts, so two goodies that swapped or shared a field would show.
TEST_F(Inventory, EachGoodieKeepsItsOwnFieldOfThePlayerRecord)
{
    GameInventory::give(tarvo::Mulligan, 1);
    GameInventory::give(tarvo::Stone, 2);
    GameInventory::give(tarvo::WildCard, 3);
    GameInventory::give(tarvo::RowBuilder, 4);
    EXPECT_EQ(PlayerData::Mulligan(), 1);
    EXPECT_EQ(PlayerData::StoneBalance(), 2);
    EXPECT_EQ(PlayerData::WildcardBalance(), 3);
    EXPECT_EQ(PlayerData::RowBuilderBalance(), 4);
    EXPECT_EQ(PlayerData::CoinBalance(), 0);

    // A value outside the four reads 0 and stores nothing.
    const auto outside = static_cast<GoodieType>(7);
    // 9 matches none of the stored balances, so writing it to any of the four would move the sum
    // away from 1 + 2 + 3 + 4 = 10; over the 1, for example, it would give 18.
    GameInventory::updateGoodiesInPlayerData(outside, 9);
    EXPECT_EQ(GameInventory::productBalance(outside), 0);
    EXPECT_EQ(PlayerData::Mulligan() + PlayerData::StoneBalance() + PlayerData::WildcardBalance() +
                  PlayerData::RowBuilderBalance(),
              10);
}

TEST(InventoryNames, GoodieNamesAreExact)
{
    struct NameCase {
        const char* text;
        bool known;
        GoodieType goodie;
    };
    const NameCase cases[] = {
        {"stone", true, tarvo::Stone},
        {"mulligan", true, tarvo::Mulligan},
        {"row_builder", true, tarvo::RowBuilder},
        {"wildcard", true, tarvo::WildCard},
        {"Stone", false, tarvo::Mulligan},
        {"", false, tarvo::Mulligan},
        {"gold", false, tarvo::Mulligan},
        {"wild card", false, tarvo::Mulligan},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as a value that no unknown name expects, which proves that a failed lookup still
        // writes Mulligan to the output rather than leaving it alone. Callers therefore have to
        // check the returned bool.
        GoodieType goodie = tarvo::RowBuilder;
        EXPECT_EQ(GameInventory::StringToGoodieType(c.text, goodie), c.known);
        EXPECT_EQ(goodie, c.goodie);
    }
}

} // namespace
