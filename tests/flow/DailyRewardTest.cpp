// The daily reward on a fixed clock: the streak across days with its strip and coins, the claim
// once per opening, the refused double bonus, the keys, and the countdown to UTC midnight.
#include "NewGameFixture.h"

#include "economy/GameInventory.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/DailyReward.h"
#include "services/AdNetworkManager.h"
#include "support/KeptShot.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace tarvo;
using namespace std::chrono;

// 30 December 2026, 00:00 UTC, plus the time given.
system_clock::time_point At(int day, hours h = hours(0), minutes m = minutes(0), seconds sec = seconds(0))
{
    // Whole days carry over month and year: day 2 is 1 January 2027 and day 3 is 2 January.
    return sys_days(year(2026) / December / 30) + days(day) + h + m + sec;
}

// Puts the player data and the scene's time on one clock held by the fixture, so a test moves to
// another day by changing a single value.
class DailyRewardTest : public testsupport::NewGameTest {
protected:
    DailyRewardTest()
    {
        // The clock is read through the fixture at each call rather than copied, so a later change
        // is seen. The member is already initialised here, since the constructor body runs after
        // the members.
        PlayerData::Bind(store, {.utcNow = [this] { return now; }, .currentLevel = {}});
        PlayerData::TutorialCompleted.Set(true);
        s.time.SetUtcSource([this] { return now; });
    }

    // A run started on this day: the activity check counts the streak, then the panel opens.
    void OpenOn(system_clock::time_point when)
    {
        // The order counts: the clock moves first, the activity check then counts the streak for
        // that day, and the panel opens last to show the result.
        now = when;
        AnalyticsComponent::CheckActivity();
        reward.ShowDailyReward(gm);
    }

    std::string Title() const { return reward.SecondaryTitle->Text(); }
    // Slots count from 0, so slot 0 carries the text of day 1.
    std::string DayText(int k) const { return reward.DayTextForEachDay[static_cast<std::size_t>(k)]->Text(); }
    bool Outlined(int k) const
    {
        return reward.DailyRewardDayBackgroundOutlineForEachDay[static_cast<std::size_t>(k)]
            ->GetGameObject()
            .ActiveSelf();
    }

    system_clock::time_point now = At(0, hours(9));
    DailyReward& reward = *s.scene.FindComponent<DailyReward>();
};

TEST_F(DailyRewardTest, TheStreakAcrossDaysFillsTheStripAndADayMissedStartsAgain)
{
    struct Day {
        system_clock::time_point when;
        std::string title;
        // The slot marked as today, one less than the streak in the title.
        int today;
    };
    // Two openings on the same UTC day leave the streak at 2, and a second after 23:59:59 it is 3.
    // From day 2 to day 4 a whole day is skipped, so it starts again at 1.
    const Day days[] = {
        {At(0, hours(9)), "1 Day Streak!", 0},
        {At(1, hours(23), minutes(59)), "2 Day Streak!", 1},
        {At(1, hours(23), minutes(59), seconds(59)), "2 Day Streak!", 1},
        {At(2, hours(0)), "3 Day Streak!", 2},
        // 2 January is missed.
        {At(4, hours(12)), "1 Day Streak!", 0},
    };
    for (const Day& d : days) {
        OpenOn(d.when);
        EXPECT_EQ(Title(), d.title);
        for (int k = 0; k < DailyReward::kDays; ++k) {
            EXPECT_EQ(DayText(k), k == d.today ? "Today" : "Day " + std::to_string(k + 1)) << d.title << " " << k;
            EXPECT_EQ(Outlined(k), k == d.today);
            // Days to come show a skull, faded.
            const float alpha = reward.TarvoImagesForEachDay[static_cast<std::size_t>(k)]->GetColor().a;
            EXPECT_EQ(alpha<1.0f, k> d.today);
        }
        // Closed without claiming, so the next opening begins from a hidden panel.
        reward.hideDailyReward(gm);
    }
}

TEST_F(DailyRewardTest, ALongStreakReachesEverySlotWithTheLastDaysCoins)
{
    // The stored number counts the days before today, so 9 reads as a streak of 10. Today would be
    // slot 9, past the end of the strip, so no slot is outlined or called today.
    PlayerData::ActiveDaysInARow.Set(9);
    reward.ShowDailyReward(gm);
    EXPECT_EQ(Title(), "10 Day Streak!");
    for (int k = 0; k < DailyReward::kDays; ++k) {
        EXPECT_EQ(DayText(k), "Day " + std::to_string(k + 1));
        EXPECT_FALSE(Outlined(k));
    }
    EXPECT_EQ(reward.NumOfGoldToGrant, DailyReward::goldGrantedOnActiveDay(6));
    struct Case {
        int day;
        int coins;
    };
    // Of these, index 5 alone pays, one coin. Numbers below and beyond the strip must give 0
    // instead of reading outside it.
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{6, 0}, Case{40, 0}}) {
        EXPECT_EQ(DailyReward::goldGrantedOnActiveDay(c.day), c.coins) << c.day;
    }
}

TEST_F(DailyRewardTest, TheClaimGivesTheCoinsOncePerOpeningAndOnlyWhileThePanelIsUp)
{
    // Index 5 is the day that pays a coin, so a claim can be seen in the balance.
    PlayerData::ActiveDaysInARow.Set(5);
    const int before = GameInventory::currencyBalance();
    reward.ShowDailyReward(gm);
    EXPECT_EQ(reward.DailyRewardGoldText->Text(), "X 1");
    EXPECT_TRUE(reward.DailyRewardGoldContainer->ActiveSelf());
    reward.DailyRewardClaimButton->Invoke();
    // The button has already claimed and closed the panel; this direct second claim must not pay
    // again.
    reward.ClaimReward(gm);
    EXPECT_EQ(GameInventory::currencyBalance(), before + 1);
    EXPECT_FALSE(reward.GetGameObject().ActiveSelf());
    reward.ClaimReward(gm);
    EXPECT_EQ(GameInventory::currencyBalance(), before + 1);

    // The keys between games press the claim of the panel on screen, and nothing without one.
    gm.Mode = MODE_POPUP_BEFORE_MENU;
    // The panel is closed here, so the key must leave the balance alone. After it is opened again
    // below, a key claims once more, since each opening allows one claim.
    gm.keyup(13);
    EXPECT_EQ(GameInventory::currencyBalance(), before + 1);
    reward.ShowDailyReward(gm);
    gm.keyup(27);
    EXPECT_EQ(GameInventory::currencyBalance(), before + 2);

    // No coins today: the amount is hidden and the claim gives nothing.
    PlayerData::ActiveDaysInARow.Set(0);
    reward.ShowDailyReward(gm);
    EXPECT_FALSE(reward.DailyRewardGoldContainer->ActiveSelf());
    // A press counts as handled even when there are no coins to give. It also closes the panel,
    // which is why the claim-only check below finds nothing to press.
    EXPECT_TRUE(reward.InvokeClickIfClaimOrDoubleBonusButtonShowing());
    EXPECT_EQ(GameInventory::currencyBalance(), before + 2);
    EXPECT_FALSE(reward.InvokeClickIfClaimButtonShowing());
}

TEST_F(DailyRewardTest, ARefusedVideoLeavesNoHandlerAndTheRewardAsItWasWhileARewardedOneDoublesIt)
{
    PlayerData::ActiveDaysInARow.Set(5);
    reward.ShowDailyReward(gm);
    AdNetworkManager& ads = AdNetworkManager::instance();
    // Pressed three times because a handler left by each refused request would pile up, and one
    // later reward would then be counted several times.
    for (int press = 0; press < 3; ++press) {
        reward.OnDailyRewardWatchRewardedVideoDoubleBonus();
    }
    EXPECT_FALSE(ads.OnAdRewardedEvent.HasSubscribers());
    EXPECT_FALSE(ads.OnRewardBasedVideoAdClosedEvent.HasSubscribers());
    EXPECT_EQ(reward.NumOfGoldToGrant, 1);
    // A network that closes the video without its reward: nothing changes.
    reward.OnRewardBasedVideoAdClosedEvent();
    EXPECT_EQ(reward.NumOfGoldToGrant, 1);

    // One that rewards it: the doubled day-5 reward is 2, and only the claim shows.
    const int before = GameInventory::currencyBalance();
    // Shown by hand first, so that finding it hidden afterwards proves the reward hid it.
    reward.DailyRewardDoubleBonusButton->GetGameObject().SetActive(true);
    reward.OnAdRewardedEvent();
    EXPECT_EQ(reward.DailyRewardGoldText->Text(), "X 2");
    EXPECT_FALSE(reward.DailyRewardDoubleBonusButton->GetGameObject().ActiveSelf());
    // With the bonus button gone, the same call has to fall through to the claim, which pays the
    // doubled amount.
    EXPECT_TRUE(reward.InvokeClickIfClaimOrDoubleBonusButtonShowing());
    EXPECT_EQ(GameInventory::currencyBalance(), before + 2);
}

TEST_F(DailyRewardTest, TheCountdownRunsToTheNextUtcMidnight)
{
    struct Case {
        system_clock::time_point when;
        const char* left;
    };
    // Exactly at midnight a full 24 hours remain, not zero. From 12:34:56 it is 11:25:04; the
    // hours are not padded, but minutes and seconds have two digits.
    for (const Case c : {Case{At(0, hours(23), minutes(59), seconds(30)), "0:00:30"}, Case{At(1), "24:00:00"},
                         Case{At(1, hours(0), minutes(0), seconds(1)), "23:59:59"},
                         Case{At(0, hours(12), minutes(34), seconds(56)), "11:25:04"}}) {
        EXPECT_EQ(DailyReward::TimeLeftText(c.when), std::string("Come back for your next reward in: ") + c.left);
    }
    // On screen it follows the clock every frame.
    now = At(0, hours(23), minutes(59), seconds(30));
    PlayerData::ActiveDaysInARow.Set(5);
    reward.ShowDailyReward(gm);
    EXPECT_EQ(reward.DailyRewardTimer->Text(), "Come back for your next reward in: 0:00:30");
    // Only the clock moves; the frame that follows has to refresh the text without the panel being
    // opened again.
    now += seconds(10);
    s.Step();
    EXPECT_EQ(reward.DailyRewardTimer->Text(), "Come back for your next reward in: 0:00:20");

    // The panel as the player sees it.
    s.screen.SetSize(1280, 720);
    engine::HeadlessBackend backend(1280, 720, s.screen);
    // One frame at the new screen size before drawing, so the layout can follow it.
    s.Step();
    engine::Renderer& renderer = backend.GetRenderer();
    ASSERT_TRUE(renderer.RenderScene(s.scene));
    testsupport::TempDir dir;
    // A width above 0 shows that a picture was produced; what is in it is not compared.
    EXPECT_GT(testsupport::KeptShot(renderer, dir.Path(), "daily-reward").width, 0);
}

} // namespace
