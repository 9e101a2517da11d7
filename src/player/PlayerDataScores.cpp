// The player record's high-score tables, their kept copy, and the best scores per game type, day and week.
#include "player/PlayerDataRun.h"

namespace tarvo {

using record::Run;

// Reads the stored number as a flag by the same rule as IntArrayToBoolArray: 1 is true and the
// rest false.
bool PlayerData::ScoreCheeseGet(int table, int rank)
{
    return ScoreCheese.Get(table, rank) == 1;
}

void PlayerData::ScoreCheeseSet(int table, int rank, bool cheesy)
{
    ScoreCheese.Set(table, rank, cheesy ? 1 : 0);
}

std::vector<std::vector<bool>> PlayerData::ScoreCheeseTable()
{
    std::vector<std::vector<bool>> table;
    for (const auto& row : ScoreCheese.Table()) {
        table.push_back(IntArrayToBoolArray(row));
    }
    return table;
}

// Converts row by row, so rows may differ in length, and then hands over the whole table at once.
void PlayerData::SetScoreCheeseTable(const std::vector<std::vector<bool>>& table)
{
    std::vector<std::vector<int>> rows;
    for (const auto& row : table) {
        rows.push_back(BoolArrayToIntArray(row));
    }
    ScoreCheese.SetTable(rows);
}

// Keeps one copy in memory, not in the store. A second save replaces it, and Bind or Unbind
// discards it.
void PlayerData::SaveTmpSavedLocalHighScoreData()
{
    Run().highScoreCopy = record::HighScoreCopy{
        .scores = HighScore.Table(),
        .names = scoreName.Table(),
        .cheese = ScoreCheese.Table(),
    };
}

// Without a saved copy the tables stay as they are. The copy is not used up, so it can be restored
// again later in the run.
void PlayerData::LoadTmpSavedLocalHighScoreData()
{
    const auto& copy = Run().highScoreCopy;
    if (!copy) {
        return;
    }
    HighScore.SetTable(copy->scores);
    scoreName.SetTable(copy->names);
    ScoreCheese.SetTable(copy->cheese);
}

// The day is counted in UTC, so it may change at another hour than the player's local midnight.
DateTime PlayerData::GetTodayScoreDate()
{
    return UtcNow().Date();
}

DateTime PlayerData::GetStartOfWeekScoreDate()
{
    return DateTimeExtensions::StartOfWeek(UtcNow(), Weekday::Sunday);
}

namespace {

// The best of a period (a day, a week) is kept beside the date that starts the period.
int PeriodScore(const CompositeValue<DateTime>& dateKey, const CompositeValue<int>& scoreKey, int gameType,
                DateTime period)
{
    // A best from an earlier period counts as 0 but is not erased; SetPeriodScoreIfHigher
    // overwrites it when the next score comes in.
    if (dateKey.Has(gameType) && dateKey.Get(gameType) == period && scoreKey.Has(gameType)) {
        return scoreKey.Get(gameType);
    }
    return 0;
}

bool SetPeriodScoreIfHigher(const CompositeValue<DateTime>& dateKey, const CompositeValue<int>& scoreKey, int gameType,
                            int score, DateTime period)
{
    // A new period starts with the first score offered in it, however low.
    if (!dateKey.Has(gameType) || dateKey.Get(gameType) != period) {
        // Date and score must change together. With only the date moved on, the old period's best
        // would be taken for the new one's.
        dateKey.Set(gameType, period);
        scoreKey.Set(gameType, score);
        return true;
    }
    // An equal score is not an improvement: with 500 stored, 500 returns false and 501 is stored.
    if (scoreKey.Has(gameType) && scoreKey.Get(gameType) >= score) {
        return false;
    }
    scoreKey.Set(gameType, score);
    return true;
}

} // namespace

int PlayerData::GetTodayScore(int gameType)
{
    return PeriodScore(TodayScoreDate, TodayScore, gameType, GetTodayScoreDate());
}

int PlayerData::GetWeeklyScore(int gameType)
{
    return PeriodScore(WeeklyScoreDate, WeeklyScore, gameType, GetStartOfWeekScoreDate());
}

// There is no date to compare, so the best never expires. The first score for a game type is
// stored whatever its value, even 0 or less.
bool PlayerData::SetAllTimeScoreIfHigher(int gameType, int score)
{
    if (AllTimeScore.Has(gameType) && AllTimeScore.Get(gameType) >= score) {
        return false;
    }
    AllTimeScore.Set(gameType, score);
    return true;
}

// Returns true for the first score of a day even if it is below yesterday's: after 900 yesterday,
// 20 today is stored as the new best.
bool PlayerData::SetTodayScoreIfHigher(int gameType, int score)
{
    return SetPeriodScoreIfHigher(TodayScoreDate, TodayScore, gameType, score, GetTodayScoreDate());
}

// The weekly best is kept apart from the daily one, so a score can raise today's best and still
// return false here.
bool PlayerData::SetWeeklyScoreIfHigher(int gameType, int score)
{
    return SetPeriodScoreIfHigher(WeeklyScoreDate, WeeklyScore, gameType, score, GetStartOfWeekScoreDate());
}

} // namespace tarvo
