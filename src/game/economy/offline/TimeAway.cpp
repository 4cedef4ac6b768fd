/*
 * Turns a stored time and the current one into minutes away, and those minutes into income. The
 * full UTC time is used when there is one; otherwise day, hour and minute are compared. Nothing is
 * kept between calls.
 */
#include "game/economy/offline/TimeAway.h"

#include <algorithm>
#include <charconv>

namespace tarnline {
namespace {

constexpr int64_t secondsPerMinute = 60;

// Rounded down, also before 1970, so that each minute of the clock has one number.
int64_t MinuteOf(int64_t seconds) {
    // Division rounds towards zero: -30 gives 0 with a remainder of -30, and the correction makes
    // it minute -1.
    const int64_t minute = seconds / secondsPerMinute;
    return seconds % secondsPerMinute < 0 ? minute - 1 : minute;
}

}  // namespace

float MinutesAway(SavedClock saved, engine::DateTime now) {
    constexpr float minutesInHour = 60;
    constexpr float minutesInDay = 24 * minutesInHour;

    float days = static_cast<float>(now.Day()) - saved.day;
    if (days < 0) {
        // Going back by today's day number lands on the last day of the month before.
        const auto lastMonthsLength = static_cast<float>(now.AddDays(-now.Day()).Day());
        // Last month had no such day, so it was longer ago still.
        if (saved.day > lastMonthsLength) return maxOfflineMinutes;
        // Saved on 28 February at 23:30 and read on 1 March at 00:15: 1 - 28 + 28 is one day, and
        // 1440 - 1380 - 15 leaves 45 minutes.
        days += lastMonthsLength;
    }
    const float minutes = days * minutesInDay + (static_cast<float>(now.Hour()) - saved.hour) * minutesInHour +
                          (static_cast<float>(now.Minute()) - saved.minute);
    return minutes > 0 ? std::min(minutes, maxOfflineMinutes) : 0;
}

float MinutesAway(const SavedTime& saved, engine::DateTime utcNow, engine::DateTime localNow) {
    if (!saved.latest) return MinutesAway(saved.clock, localNow);
    const int64_t minutes = MinuteOf(SecondsSinceEpoch(utcNow)) - MinuteOf(*saved.latest);
    return static_cast<float>(std::clamp<int64_t>(minutes, 0, static_cast<int64_t>(maxOfflineMinutes)));
}

int64_t LatestSave(std::optional<int64_t> latest, engine::DateTime utcNow) {
    const int64_t now = SecondsSinceEpoch(utcNow);
    return latest ? std::max(*latest, now) : now;
}

int64_t SecondsSinceEpoch(engine::DateTime utc) {
    return (utc - engine::DateTime::UnixEpoch()).Ticks() / engine::TimeSpan::ticksPerSecond;
}

std::optional<int64_t> ParseSeconds(std::string_view text) {
    int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Parsing stops at the first character that does not fit, so "12x" is caught by the end check.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return seconds;
}

double OfflineReward(float tickIncome, float minutesAway, float tuningFactor) {
    constexpr float minutesPerTick = 3;
    // Income 10, 90 minutes and a factor of 0.5 give 300, then 450.
    const double base = tickIncome * (minutesAway / minutesPerTick);
    return base + base * tuningFactor;
}

}  // namespace tarnline
