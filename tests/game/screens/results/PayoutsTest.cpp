/*
 * Checks the multiplier read from an arrow's angle on both sides of each zone's edge, and the
 * coins paid for a lost race.
 */
#include <gtest/gtest.h>

#include "game/screens/results/Payouts.h"

namespace tarnline {
namespace {

TEST(Payouts, AZoneOfTheArrowHoldsItsLowerBound) {
    // An angle below zero reads back as 360 less.
    const std::pair<float, int> cases[] = {{95, 2},     {30, 2},  {29.9f, 3},  {0, 3},   {345, 3},
                                           {344.9f, 4}, {300, 4}, {299.9f, 5}, {270, 5}, {260, 2}};
    for (const auto& [degrees, multiplier] : cases) EXPECT_EQ(MultiplierAt(degrees), multiplier) << degrees;
}

TEST(Payouts, ALostRacePaysAQuarterInWholeCoinsUpToACap) {
    // A quarter of 1001 is 250.25, and the fraction is dropped.
    EXPECT_EQ(FailReward(1001), 250);
    // A quarter of 1e10 is 2.5e9, more than a 32-bit int holds, so the largest int is paid.
    EXPECT_EQ(FailReward(1e10), 2147483647);
}

}  // namespace
}  // namespace tarnline
