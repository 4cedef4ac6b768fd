/*
 * Does time arithmetic in whole ticks that stops at the limits instead of overflowing, and
 * converts between ticks and calendar dates. A moment is the span since the first day of year 1,
 * held within the years 1 to 9999. The constructor and `Parse` both go through `FromParts`, which
 * decides what is a valid date. They differ in failure: the constructor throws, and `Parse`
 * returns nothing.
 */
#include "engine/platform/DateTime.h"

#include <charconv>
#include <chrono>

#include <fmt/format.h>

#include "engine/math/Math.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int lastYear = 9999;
constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days dayAfterLast = chrono::year(lastYear + 1) / 1 / 1;
// One tick short of the day after the last, so the greatest moment still falls in the year 9999.
constexpr TimeSpan wholeRange = TimeSpan::FromTicks((dayAfterLast - firstDay).count() * TimeSpan::ticksPerDay - 1);

chrono::year_month_day CalendarDay(TimeSpan sinceYearOne) {
    return firstDay + chrono::days(sinceYearOne.Days());
}

bool Within(int value, int first, int last) {
    return value >= first && value <= last;
}

}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(FromDays(days) + FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds)) {}

TimeSpan TimeSpan::Of(double count, int64_t ticksPerUnit) {
    // Whole units are scaled as integers: over a century, a double has too few digits for the ticks.
    const double whole = std::trunc(count);
    int64_t ticks = 0;
    // A product that does not fit stops at the limit on the side of the count's sign.
    if (__builtin_mul_overflow(SaturatingCast<int64_t>(whole), ticksPerUnit, &ticks)) return count > 0 ? Max() : Min();
    // The rest has the sign of the count, so -1.5 seconds are -1 second and another -5,000,000
    // ticks.
    const double rest = std::round((count - whole) * static_cast<double>(ticksPerUnit));
    return TimeSpan(ticks) + TimeSpan(SaturatingCast<int64_t>(rest));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum overflows only when both have the same sign, so either one tells which limit was
    // passed.
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) return other.ticks > 0 ? Max() : Min();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    // A difference overflows only when the signs differ, so taking away a negative span can only
    // pass the upper limit.
    if (__builtin_sub_overflow(ticks, other.ticks, &difference)) return other.ticks < 0 ? Max() : Min();
    return TimeSpan(difference);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> moment = FromParts(year, month, day, hour, minute, second);
    if (!moment) {
        throw std::out_of_range(fmt::format("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = *moment;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    // Checked as plain integers first, since the chrono types hold only small values and would not
    // keep a large one intact.
    if (!Within(year, 1, lastYear) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that the month lacks: 2023-02-29 fails here, while 2024-02-29 passes.
    if (!date.ok()) return std::nullopt;
    return Clamped(TimeSpan(static_cast<int>((chrono::sys_days(date) - firstDay).count()), hour, minute, second));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view separators = "-- ::";
    constexpr size_t dateParts = 3;
    // Parts that are not read stay 0, so a date alone means midnight.
    std::array<int, separators.size() + 1> parts{};
    for (size_t count = 1; count <= parts.size(); ++count) {
        // Takes any number of digits, so "2025-6-1" is read too. It also accepts a minus sign, and
        // `FromParts` then turns the negative part down.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parts[count - 1]);
        if (error != std::errc()) break;
        text.remove_prefix(static_cast<size_t>(end - text.data()));
        // Text may end after the day or after the second. "2025-06-10 12:30" ends after the fifth
        // part, finds no separator below and is refused, as is anything that follows the seconds.
        if (text.empty() && (count == dateParts || count == parts.size())) return std::apply(FromParts, parts);
        if (count == parts.size() || !text.starts_with(separators[count - 1])) break;
        text.remove_prefix(1);
    }
    return std::nullopt;
}

DateTime DateTime::Max() {
    return Clamped(wholeRange);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(sinceYearOne).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned(CalendarDay(sinceYearOne).month()));
}

int DateTime::Day() const {
    return static_cast<int>(unsigned(CalendarDay(sinceYearOne).day()));
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::Clamped(TimeSpan sinceYearOne) {
    DateTime moment;
    moment.sinceYearOne = std::clamp(sinceYearOne, TimeSpan(), wholeRange);
    return moment;
}

}  // namespace engine
