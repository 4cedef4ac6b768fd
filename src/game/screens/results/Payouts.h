#pragma once

namespace tarnline {

inline constexpr int lowestMultiplier = 2;

/// What the win screen's arrow pays at that angle about z, in degrees: x2 on the left, up to x5 on the far right.
int MultiplierAt(float degrees);

/// A quarter of the income, in whole coins, and no more than an `int` holds.
double FailReward(double income);

}  // namespace tarnline
