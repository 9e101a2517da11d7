// Conversions of the record's tick-count dates to and from the system clock and the calendar.
#include "player/DateTime.h"

#include <cstdio>

namespace tarvo {

namespace {

using TickSpan = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

} // namespace

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point utc)
{
    // Rounds towards the past, also before 1970, where a plain cast would round towards the epoch:
    // 50 ns before it becomes tick -1, not 0.
    const auto sinceEpoch = std::chrono::floor<TickSpan>(utc.time_since_epoch());
    return FromTicks(kUnixEpochTicks + sinceEpoch.count());
}

DateTime DateTime::FromDate(int year, int month, int day)
{
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // A day the month lacks, such as 30 February, gives the minimum date. Years 0 and 10000 pass
    // this check but are caught by FromTicks with the same result.
    if (!date.ok()) {
        return MinValue();
    }
    const auto days = std::chrono::sys_days(date).time_since_epoch().count();
    return FromTicks(kUnixEpochTicks + days * kTicksPerDay);
}

DateTime DateTime::FromUnixMillis(std::int64_t milliseconds)
{
    // Compared before multiplying, so no count overflows.
    constexpr std::int64_t kFirst = -kUnixEpochTicks / kTicksPerMillisecond;
    constexpr std::int64_t kLast = (kMaxTicks - kUnixEpochTicks) / kTicksPerMillisecond;
    if (milliseconds <= kFirst) {
        return MinValue();
    }
    if (milliseconds >= kLast) {
        // Gives 23:59:59.999 on the last day, the last whole millisecond, which is 9,999 ticks
        // before MaxValue.
        return FromTicks(kUnixEpochTicks + kLast * kTicksPerMillisecond);
    }
    return FromTicks(kUnixEpochTicks + milliseconds * kTicksPerMillisecond);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    // One second past the calendar's end, so clamped counts still land beyond the limits in
    // FromUnixMillis while the product with 1000 stays small.
    constexpr std::int64_t kLimit = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond + 1;
    return FromUnixMillis(seconds >= kLimit ? kLimit * 1000 : seconds <= -kLimit ? -kLimit * 1000 : seconds * 1000);
}

std::string DateTime::DateIdText() const
{
    char text[16];
    // Zero padding keeps early years at eight digits: 10101 becomes 00010101.
    std::snprintf(text, sizeof text, "%08d", DateId());
    return text;
}

std::string DateTime::GeneralText() const
{
    const int id = DateId();
    // Ticks are never negative, so the remainder is the time of day: 14:07:09 gives 50829, split
    // below into 14, 7 and 9.
    const std::int64_t secondOfDay = (m_ticks % kTicksPerDay) / kTicksPerSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", id / 100 % 100, id % 100, id / 10000,
                  static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60));
    return text;
}

int DateTime::DateId() const
{
    // Flooring keeps times before 1970 on their own day; the tick before the epoch belongs to 31
    // December 1969.
    const auto daysSinceEpoch = std::chrono::floor<std::chrono::days>(TickSpan(m_ticks - kUnixEpochTicks));
    const std::chrono::year_month_day date{std::chrono::sys_days(daysSinceEpoch)};
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

DateTime DateTimeExtensions::StartOfWeek(DateTime dt, Weekday startOfWeek)
{
    // Adding 7 keeps the remainder from going negative: Sunday with a Monday start gives 6 days
    // back, and the start day itself gives 0.
    const int back = (dt.DayOfWeek() - static_cast<int>(startOfWeek) + 7) % 7;
    return dt.AddDays(-back).Date();
}

} // namespace tarvo
