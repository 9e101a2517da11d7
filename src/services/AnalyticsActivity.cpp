// Analytics: counting the player's active days and reporting the streaks.
#include "services/AnalyticsComponent.h"

namespace tarvo {

namespace {

using Clock = std::chrono::system_clock;

// Whole calendar days (UTC) from the date of one time to the date of another.
int DaysBetween(Clock::time_point from, Clock::time_point to)
{
    return static_cast<int>(
        (std::chrono::floor<std::chrono::days>(to) - std::chrono::floor<std::chrono::days>(from)).count());
}

} // namespace

bool AnalyticsComponent::CheckActivity(ActivityRecord& record, Clock::time_point now)
{
    if (!record.lastActiveDate) {
        record.activeDaysInARow = 0;
        if (!record.installDate) {
            record.installDate = now;
        }
    } else {
        const int days = DaysBetween(*record.lastActiveDate, now);
        if (days <= 0) {
            record.lastActiveDate = now;
            return false;
        }
        if (days == 1) {
            ++record.activeDaysInARow;
            if (record.activeDaysInARow < NUM_OF_ACTIVE_DAYS_IN_A_ROW_EVENTS_TO_REPORT) {
                LogEvent(Format(EVT_ACTIVE_DAYS_IN_A_ROW, std::to_string(record.activeDaysInARow)));
            }
        } else {
            record.activeDaysInARow = 0;
            LogEvent(Format(EVT_ACTIVE_DAYS_IN_A_ROW, "0"));
        }
        ++record.totalActiveDaysSinceInstall;
        if (record.totalActiveDaysSinceInstall < NUM_OF_TOTAL_ACTIVE_DAYS_TO_REPORT) {
            LogEvent(Format(EVT_TOTAL_ACTIVE_DAYS, std::to_string(record.totalActiveDaysSinceInstall)));
        }
    }
    if (record.installDate) {
        const int sinceInstall = DaysBetween(*record.installDate, now);
        if (sinceInstall < NUM_OF_ACTIVE_DAY_EVENTS_TO_REPORT) {
            LogEvent(Format(EVT_ACTIVE_ON_DAY, std::to_string(sinceInstall)));
        }
    }
    record.lastActiveDate = now;
    return true;
}

} // namespace tarvo
