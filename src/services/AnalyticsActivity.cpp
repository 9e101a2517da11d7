// Analytics: counting the player's active days and reporting the streaks.
#include "services/AnalyticsComponent.h"

#include "player/PlayerData.h"

namespace tarvo {

namespace {

// Whole calendar days from the date of one time to the date of another.
int DaysBetween(DateTime from, DateTime to)
{
    return static_cast<int>((to.Date().Ticks() - from.Date().Ticks()) / DateTime::kTicksPerDay);
}

} // namespace

bool AnalyticsComponent::CheckActivity()
{
    ActivityRecord record{PlayerData::LastActiveDate(), PlayerData::InstallDate(), PlayerData::ActiveDaysInARow(),
                          PlayerData::TotalActiveDaysSinceInstall()};
    const bool newDay = CheckActivity(record, PlayerData::UtcNow());
    PlayerData::LastActiveDate.Set(record.lastActiveDate);
    PlayerData::InstallDate.Set(record.installDate);
    PlayerData::ActiveDaysInARow.Set(record.activeDaysInARow);
    PlayerData::TotalActiveDaysSinceInstall.Set(record.totalActiveDaysSinceInstall);
    return newDay;
}

bool AnalyticsComponent::CheckActivity(ActivityRecord& record, DateTime now)
{
    if (record.lastActiveDate == DateTime::MinValue()) {
        record.activeDaysInARow = 0;
        if (record.installDate == DateTime::MinValue()) {
            record.installDate = now;
        }
    } else {
        const int days = DaysBetween(record.lastActiveDate, now);
        if (days <= 0) {
            record.lastActiveDate = now;
            return false;
        }
        if (days == 1) {
            record.activeDaysInARow = record::SaturatingAdd(record.activeDaysInARow, 1);
            if (record.activeDaysInARow < NUM_OF_ACTIVE_DAYS_IN_A_ROW_EVENTS_TO_REPORT) {
                LogEvent(Format(EVT_ACTIVE_DAYS_IN_A_ROW, std::to_string(record.activeDaysInARow)));
            }
        } else {
            record.activeDaysInARow = 0;
            LogEvent(Format(EVT_ACTIVE_DAYS_IN_A_ROW, "0"));
        }
        record.totalActiveDaysSinceInstall = record::SaturatingAdd(record.totalActiveDaysSinceInstall, 1);
        if (record.totalActiveDaysSinceInstall < NUM_OF_TOTAL_ACTIVE_DAYS_TO_REPORT) {
            LogEvent(Format(EVT_TOTAL_ACTIVE_DAYS, std::to_string(record.totalActiveDaysSinceInstall)));
        }
    }
    if (record.installDate != DateTime::MinValue()) {
        const int sinceInstall = DaysBetween(record.installDate, now);
        if (sinceInstall < NUM_OF_ACTIVE_DAY_EVENTS_TO_REPORT) {
            LogEvent(Format(EVT_ACTIVE_ON_DAY, std::to_string(sinceInstall)));
        }
    }
    record.lastActiveDate = now;
    return true;
}

} // namespace tarvo
