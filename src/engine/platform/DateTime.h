#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns. Arithmetic stops at the ends of the range, so `Max()` can stand for "never".
class TimeSpan {
public:
    static constexpr int64_t ticksPerMillisecond = 10'000;
    static constexpr int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    /// The parts may be negative, or larger than a clock would show.
    TimeSpan(int days, int hours, int minutes, int seconds);

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double count) { return Of(count, ticksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return Of(count, ticksPerSecond); }
    static TimeSpan FromMinutes(double count) { return Of(count, ticksPerMinute); }
    static TimeSpan FromHours(double count) { return Of(count, ticksPerHour); }
    static TimeSpan FromDays(double count) { return Of(count, ticksPerDay); }
    static constexpr TimeSpan Max() { return TimeSpan(std::numeric_limits<int64_t>::max()); }
    static constexpr TimeSpan Min() { return TimeSpan(std::numeric_limits<int64_t>::min()); }

    constexpr int64_t Ticks() const { return ticks; }

    // The parts as a clock shows them, each with the sign of the whole.
    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>(ticks % ticksPerDay / ticksPerHour); }
    int Minutes() const { return static_cast<int>(ticks % ticksPerHour / ticksPerMinute); }
    int Seconds() const { return static_cast<int>(ticks % ticksPerMinute / ticksPerSecond); }

    double TotalDays() const { return static_cast<double>(ticks) / ticksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    static TimeSpan Of(double count, int64_t ticksPerUnit);

    int64_t ticks = 0;
};

/// A reading of a calendar and a clock, from the year 1 to 9999. It does not know its time zone.
/// Arithmetic stops at the ends of the range.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a moment that no calendar has. Stored parts go through `FromParts`.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second);
    /// Reads what `ToString` writes, or the date alone.
    static std::optional<DateTime> Parse(std::string_view text);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static DateTime Max();

    int Year() const;
    /// From 1.
    int Month() const;
    /// Of the month, from 1.
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }

    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(sinceYearOne.Ticks() % TimeSpan::ticksPerDay); }

    /// "2025-03-09 14:05:00", in every language.
    std::string ToString() const;

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    DateTime operator+(TimeSpan span) const { return Clamped(sinceYearOne + span); }
    DateTime operator-(TimeSpan span) const { return Clamped(sinceYearOne - span); }
    TimeSpan operator-(DateTime earlier) const { return sinceYearOne - earlier.sinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

private:
    static DateTime Clamped(TimeSpan sinceYearOne);

    TimeSpan sinceYearOne;
};

}  // namespace engine
