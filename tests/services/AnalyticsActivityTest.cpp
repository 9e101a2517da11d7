// Active-day counting over a run of days: the streak, the totals and the days since install.
#include "services/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using tarvo::AnalyticsComponent;
using namespace std::chrono;

// Midday (UTC) of the given day after the first run, plus some hours.
system_clock::time_point Time(int day, int hours = 0)
{
    // Midday leaves room on both sides: an offset of up to 11 hours either way stays within the
    // same UTC day.
    return sys_days{year{2026} / January / 10} + days{day} + 12h + std::chrono::hours{hours};
}

tarvo::DateTime Day(int day, int hours = 0)
{
    return tarvo::DateTime::FromTimePoint(Time(day, hours));
}

// One call of the check: when it happens, in days after the first run and hours from midday,
// whether it should count as a new day, and the events it should send in their order.
struct Visit {
    int day;
    int hours;
    bool newDay;
    std::vector<std::string> events;
};

// Days are counted by the calendar, not by 24 hours. The install is at 10:00 and the visit {1,
// -11} at 01:00 the next morning, 15 hours later, yet it counts as day 1. After the gap from day 2
// to day 5 the streak starts again at 0, while the total goes on from 2 to 3.
TEST(AnalyticsActivity, VisitsOverASequenceOfDaysSendEachActiveDayEventOncePerDay)
{
    servicestest::AnalyticsLog log;
    AnalyticsComponent::ActivityRecord record;
    record.installDate = Day(0, -2);
    const std::vector<Visit> visits{
        {0, 0, true, {"ActiveOnDay0"}},
        {0, 11, false, {}},                                                         // still the same UTC day
        {1, -11, true, {"ActiveDaysInARow1", "TotalActiveDays_1", "ActiveOnDay1"}}, // just past midnight
        {2, 0, true, {"ActiveDaysInARow2", "TotalActiveDays_2", "ActiveOnDay2"}},
        {5, 0, true, {"ActiveDaysInARow0", "TotalActiveDays_3", "ActiveOnDay5"}}, // the streak breaks
        {6, 0, true, {"ActiveDaysInARow1", "TotalActiveDays_4", "ActiveOnDay6"}},
        {7, 0, true, {"ActiveDaysInARow2", "TotalActiveDays_5"}}, // day 7 of the install is not reported
    };
    for (const auto& visit : visits) {
        // The log keeps the events of all visits, so the count from before the call marks where
        // this visit's own events begin.
        const auto before = log.EventNames().size();
        EXPECT_EQ(AnalyticsComponent::CheckActivity(record, Day(visit.day, visit.hours)), visit.newDay)
            << "day " << visit.day;
        const auto names = log.EventNames();
        EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<long>(before), names.end()), visit.events)
            << "day " << visit.day;
    }
    EXPECT_EQ(record.activeDaysInARow, 2);
    // Six different days were visited, but the first one starts the count at 0, which leaves 5.
    EXPECT_EQ(record.totalActiveDaysSinceInstall, 5);
    EXPECT_EQ(record.lastActiveDate, Day(7));
}

// With a visit on each day, day n brings both the streak and the total to n. The events stop after
// 6 for the streak, 29 for the total and day 6 of the install, but the counts in the record go on
// to 31.
TEST(AnalyticsActivity, LongStreaksStopReportingAtTheirLimits)
{
    servicestest::AnalyticsLog log;
    AnalyticsComponent::ActivityRecord record;
    for (int day = 0; day <= 31; ++day) {
        AnalyticsComponent::CheckActivity(record, Day(day));
    }
    const auto names = log.EventNames();
    // Requires exactly one event of that name, so an event sent twice would fail the expectations
    // of true as well.
    auto sent = [&](const std::string& name) { return std::count(names.begin(), names.end(), name) == 1; };
    EXPECT_TRUE(sent("ActiveDaysInARow6"));
    EXPECT_FALSE(sent("ActiveDaysInARow7"));
    EXPECT_TRUE(sent("TotalActiveDays_29"));
    EXPECT_FALSE(sent("TotalActiveDays_30"));
    EXPECT_TRUE(sent("ActiveOnDay6"));
    EXPECT_FALSE(sent("ActiveOnDay7"));
    EXPECT_EQ(record.activeDaysInARow, 31);

    // Counts at the limit of an int stay there.
    record.activeDaysInARow = INT_MAX;
    // Day 32 follows directly on day 31, so both counts are due to grow. Adding one to INT_MAX
    // would be signed overflow, which is undefined in C++.
    record.totalActiveDaysSinceInstall = INT_MAX;
    AnalyticsComponent::CheckActivity(record, Day(32));
    EXPECT_EQ(record.activeDaysInARow, INT_MAX);
    EXPECT_EQ(record.totalActiveDaysSinceInstall, INT_MAX);
}

// Without an install date the first check takes the current time for it. The streak of 4 has no
// last active day to continue from, so it falls to 0, and the install day's event is the only one
// sent.
TEST(AnalyticsActivity, AFirstRunWithoutAnInstallDateStartsTheInstallToday)
{
    servicestest::AnalyticsLog log;
    AnalyticsComponent::ActivityRecord record;
    record.activeDaysInARow = 4; // a stale streak without a last active day
    EXPECT_TRUE(AnalyticsComponent::CheckActivity(record, Day(0)));
    EXPECT_EQ(record.installDate, Day(0));
    EXPECT_EQ(record.activeDaysInARow, 0);
    EXPECT_EQ(log.EventNames(), std::vector<std::string>{"ActiveOnDay0"});
}

// The form without arguments takes its dates and counts from PlayerData and stores the results
// there. The second call returns false because the first one has already saved day 1 as the last
// active date.
TEST(AnalyticsActivity, TheStaticCheckReadsAndWritesThePlayerRecord)
{
    servicestest::AnalyticsLog log;
    using tarvo::PlayerData;
    PlayerData::LastActiveDate.Set(Day(0));
    PlayerData::InstallDate.Set(Day(0));
    // Moves the time that the check without arguments works with to one day after the stored
    // dates.
    log.now = Time(1);
    EXPECT_TRUE(AnalyticsComponent::CheckActivity());
    EXPECT_FALSE(AnalyticsComponent::CheckActivity());
    EXPECT_EQ(PlayerData::ActiveDaysInARow(), 1);
    EXPECT_EQ(PlayerData::TotalActiveDaysSinceInstall(), 1);
    EXPECT_EQ(PlayerData::LastActiveDate(), Day(1));
    EXPECT_EQ(log.EventNames(), (std::vector<std::string>{"ActiveDaysInARow1", "TotalActiveDays_1", "ActiveOnDay1"}));
}

} // namespace
