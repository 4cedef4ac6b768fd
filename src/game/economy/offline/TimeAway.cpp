#include "game/economy/offline/TimeAway.h"

#include <algorithm>

namespace tarnline {

float MinutesAway(SavedClock saved, engine::DateTime now) {
    constexpr float minutesInHour = 60;
    constexpr float minutesInDay = 24 * minutesInHour;

    float days = static_cast<float>(now.Day()) - saved.day;
    if (days < 0) {
        const auto lastMonthsLength = static_cast<float>(now.AddDays(-now.Day()).Day());
        // Last month had no such day, so it was longer ago still.
        if (saved.day > lastMonthsLength) return maxOfflineMinutes;
        days += lastMonthsLength;
    }
    const float minutes = days * minutesInDay + (static_cast<float>(now.Hour()) - saved.hour) * minutesInHour +
                          (static_cast<float>(now.Minute()) - saved.minute);
    return minutes > 0 ? std::min(minutes, maxOfflineMinutes) : 0;
}

double OfflineReward(float tickIncome, float minutesAway, float tuningFactor) {
    constexpr float minutesPerTick = 3;
    const double base = tickIncome * (minutesAway / minutesPerTick);
    return base + base * tuningFactor;
}

}  // namespace tarnline
