// A date and time as the player record stores it: a tick count (100 ns units since 0001-01-01 00:00:00).
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace tarvo {

// The kind (UTC or local) is not kept; the record only ever stores UTC values.
class DateTime final {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 9999-12-31 23:59:59.9999999, the last valid tick.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;

    static constexpr bool IsValidTicks(std::int64_t ticks) { return ticks >= 0 && ticks <= kMaxTicks; }
    // Out-of-range counts give the minimum date.
    static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime(IsValidTicks(ticks) ? ticks : 0); }
    static DateTime FromTimePoint(std::chrono::system_clock::time_point utc);
    // yyyy, 1-12, 1-31 (no check of the day against the month beyond what the calendar allows).
    static DateTime FromDate(int year, int month, int day);

    // The epoch plus a count of milliseconds or seconds; counts past either end of the calendar give
    // its first or last tick, so any 64-bit count stays in range.
    static DateTime FromUnixMillis(std::int64_t milliseconds);
    static DateTime FromUnixSeconds(std::int64_t seconds);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

    constexpr std::int64_t Ticks() const { return m_ticks; }

    // The same day at 00:00.
    constexpr DateTime Date() const { return DateTime(m_ticks - m_ticks % kTicksPerDay); }
    // Sunday 0 to Saturday 6.
    constexpr int DayOfWeek() const { return static_cast<int>((m_ticks / kTicksPerDay + 1) % 7); }
    DateTime AddDays(int days) const { return FromTicks(m_ticks + days * kTicksPerDay); }
    DateTime AddTicks(std::int64_t ticks) const { return FromTicks(m_ticks + ticks); }
    // The day as the integer yyyymmdd (2024-03-05 gives 20240305).
    int DateId() const;
    // The same as text of eight digits: "20240305", and "00010101" for the minimum date.
    std::string DateIdText() const;
    // The general date and time "MM/dd/yyyy HH:mm:ss" ("03/05/2024 14:07:09").
    std::string GeneralText() const;
    // Whole milliseconds and seconds since the epoch (negative before it), fraction dropped.
    constexpr std::int64_t UnixMillis() const { return FloorDiv(m_ticks - kUnixEpochTicks, kTicksPerMillisecond); }
    constexpr std::int64_t UnixSeconds() const { return FloorDiv(m_ticks - kUnixEpochTicks, kTicksPerSecond); }

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : m_ticks(ticks) {}
    static constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

    std::int64_t m_ticks = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

namespace DateTimeExtensions {

// The most recent day, on or before `dt`, that falls on `startOfWeek`, at 00:00.
DateTime StartOfWeek(DateTime dt, Weekday startOfWeek);

} // namespace DateTimeExtensions

} // namespace tarvo
