// Best scores per game type for today, this week (Sunday to Saturday, UTC) and all time.
#include "RecordFixture.h"

namespace tarvo {
namespace {

using std::chrono::year;

// Moves the fixture's clock from one date to another and checks when a best score still counts.
// Today's and this week's bests are stored with the start of their period; once the clock is in
// another period the old score reads as 0 and even a lower one may replace it. The all-time best
// has no period and only gives way to a higher score.
class BestScoresTest : public testing::RecordTest {
protected:
    // The game type ends up in the stored keys, as in "today_score_6".
    static constexpr int kGame = 6;
};

TEST_F(BestScoresTest, TodaysBestStartsAgainEachUtcDay)
{
    SetNow(year(2024) / 3 / 12, 23);
    EXPECT_TRUE(PlayerData::SetTodayScoreIfHigher(kGame, 500));
    EXPECT_EQ(PlayerData::GetTodayScore(kGame), 500);

    SetNow(year(2024) / 3 / 13, 0);
    // One hour later it is another UTC day, so the stored 500 no longer counts.
    EXPECT_EQ(PlayerData::GetTodayScore(kGame), 0);
    EXPECT_TRUE(PlayerData::SetTodayScoreIfHigher(kGame, 100));
    EXPECT_EQ(m_store.GetInt("today_score_6", 0), 100);
    // The date is kept as the tick count of the day's start, written as text.
    EXPECT_EQ(m_store.GetString("today_date_6", ""), std::to_string(DateTime::FromDate(2024, 3, 13).Ticks()));
    SetNow(year(2024) / 3 / 13, 18);
    // An equal score is not a higher one and changes nothing.
    EXPECT_FALSE(PlayerData::SetTodayScoreIfHigher(kGame, 100));
    EXPECT_TRUE(PlayerData::SetTodayScoreIfHigher(kGame, 101));
    EXPECT_EQ(PlayerData::GetTodayScore(kGame), 101);
    // Each game type has its own best, so its neighbour still has none.
    EXPECT_EQ(PlayerData::GetTodayScore(kGame + 1), 0);
}

TEST_F(BestScoresTest, AWeekRunsFromSundayToSaturday)
{
    SetNow(year(2024) / 3 / 10, 15); // Sunday
    EXPECT_EQ(PlayerData::GetStartOfWeekScoreDate(), DateTime::FromDate(2024, 3, 10));
    EXPECT_TRUE(PlayerData::SetWeeklyScoreIfHigher(kGame, 300));

    SetNow(year(2024) / 3 / 16, 23); // the Saturday after
    // Saturday is day 6 of the week, and six days back from the 16th is Sunday the 10th.
    EXPECT_EQ(PlayerData::GetStartOfWeekScoreDate(), DateTime::FromDate(2024, 3, 10));
    EXPECT_FALSE(PlayerData::SetWeeklyScoreIfHigher(kGame, 200));
    EXPECT_EQ(PlayerData::GetWeeklyScore(kGame), 300);

    SetNow(year(2024) / 3 / 17, 0); // next Sunday: a new week
    EXPECT_EQ(PlayerData::GetWeeklyScore(kGame), 0);
    EXPECT_TRUE(PlayerData::SetWeeklyScoreIfHigher(kGame, 10));
    EXPECT_EQ(PlayerData::GetWeeklyScore(kGame), 10);
    EXPECT_EQ(m_store.GetString("weekly_date_6", ""), std::to_string(DateTime::FromDate(2024, 3, 17).Ticks()));
}

TEST_F(BestScoresTest, AllTimeBestNeedsAHigherScore)
{
    EXPECT_EQ(PlayerData::GetAllTimeScore(kGame), 0);
    EXPECT_TRUE(PlayerData::SetAllTimeScoreIfHigher(kGame, 0)); // the first score is stored, even 0
    EXPECT_TRUE(PlayerData::SetAllTimeScoreIfHigher(kGame, 900));
    EXPECT_FALSE(PlayerData::SetAllTimeScoreIfHigher(kGame, 900));
    EXPECT_FALSE(PlayerData::SetAllTimeScoreIfHigher(kGame, 10));
    // A change of year does not end the all-time best.
    SetNow(year(2025) / 1 / 1);
    EXPECT_EQ(PlayerData::GetAllTimeScore(kGame), 900);
    EXPECT_EQ(PlayerData::AllTimeScore.Key(kGame), "all_time_score_6");
}

TEST_F(BestScoresTest, DamagedPeriodDateStartsANewPeriod)
{
    m_store.SetString("today_date_6", "not a date");
    m_store.SetInt("today_score_6", 99999);
    // A date that can't be read counts as another period, so the 99999 stored with it is ignored
    // and a score of 5 can replace it.
    EXPECT_EQ(PlayerData::GetTodayScore(kGame), 0);
    EXPECT_TRUE(PlayerData::SetTodayScoreIfHigher(kGame, 5));
    EXPECT_EQ(PlayerData::GetTodayScore(kGame), 5);
}

TEST(RecordDates, WeekdaysAndDateIds)
{
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), 1); // 0001-01-01 was a Monday
    // Days of the week count from Sunday as 0 to Saturday as 6.
    EXPECT_EQ(DateTime::FromDate(2024, 3, 10).DayOfWeek(), 0);
    EXPECT_EQ(DateTime::FromDate(2024, 3, 16).DayOfWeek(), 6);
    EXPECT_EQ(DateTime::FromDate(2024, 3, 5).DateId(), 20240305);
    // The id is year times 10000 plus month times 100 plus day: 10000 + 100 + 1 for the first date
    // there is.
    EXPECT_EQ(DateTime::MinValue().DateId(), 10101);
    EXPECT_EQ(DateTime::FromTimePoint(std::chrono::sys_days(year(1970) / 1 / 1)).Ticks(), DateTime::kUnixEpochTicks);
}

} // namespace
} // namespace tarvo
