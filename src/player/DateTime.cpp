// Conversions of the record's tick-count dates to and from the system clock and the calendar.
#include "player/DateTime.h"

namespace tarvo {

namespace {

using TickSpan = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

} // namespace

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point utc)
{
    const auto sinceEpoch = std::chrono::floor<TickSpan>(utc.time_since_epoch());
    return FromTicks(kUnixEpochTicks + sinceEpoch.count());
}

DateTime DateTime::FromDate(int year, int month, int day)
{
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok()) {
        return MinValue();
    }
    const auto days = std::chrono::sys_days(date).time_since_epoch().count();
    return FromTicks(kUnixEpochTicks + days * kTicksPerDay);
}

int DateTime::DateId() const
{
    const auto daysSinceEpoch = std::chrono::floor<std::chrono::days>(TickSpan(m_ticks - kUnixEpochTicks));
    const std::chrono::year_month_day date{std::chrono::sys_days(daysSinceEpoch)};
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

} // namespace tarvo
