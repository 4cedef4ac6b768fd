#pragma once

#include <cmath>

namespace tarnline {

/// The countdown of a boost, or of the formula car, moves in steps of this.
inline constexpr double boostTickSeconds = 0.1;

/// A step less, rounded to a step: plain subtraction drifts, and would make 30 s last 301 steps.
inline float AfterBoostTick(float seconds) {
    return static_cast<float>((std::round(seconds / boostTickSeconds) - 1) * boostTickSeconds);
}

}  // namespace tarnline
