#include <gtest/gtest.h>

#include "game/economy/offline/TimeAway.h"

namespace tarnline {
namespace {

TEST(TimeAway, CountsAcrossAMonthsEndAndStopsAtThreeHours) {
    const std::tuple<SavedClock, engine::DateTime, float> cases[] = {
        {{12, 10, 0}, {2025, 6, 12, 12, 30}, 150}, {{12, 8, 0}, {2025, 6, 12, 23, 0}, 180},
        {{12, 10, 0}, {2025, 6, 12, 9, 0}, 0},     {{31, 23, 50}, {2026, 1, 1, 0, 20}, 30},
        {{29, 23, 0}, {2024, 3, 1, 0, 0}, 60},     {{31, 23, 50}, {2025, 7, 1, 0, 20}, 180},
    };
    for (const auto& [saved, now, minutes] : cases) EXPECT_EQ(MinutesAway(saved, now), minutes) << now.ToString();
}

TEST(TimeAway, AMinuteEarnsAThirdOfATick) {
    EXPECT_DOUBLE_EQ(OfflineReward(9, 150, 0), 450);
    EXPECT_DOUBLE_EQ(OfflineReward(9, 150, 0.5f), 675);
}

}  // namespace
}  // namespace tarnline
