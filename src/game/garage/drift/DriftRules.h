#pragma once

namespace tarnline {

/// What the player has bought for the current league's car, as far as the garage cares.
struct DriftBonuses {
    /// A league without tunings gets nothing from them.
    static DriftBonuses Current();

    /// In degrees a second, on top of a base speed.
    float Speed() const { return static_cast<float>(powerLevel) + tunedSpeed; }

    int powerLevel = 0;
    int staminaLevel = 0;
    /// What the stamina levels add up to.
    float staminaSeconds = 0;
    float tunedSpeed = 0;
    float tunedSeconds = 0;
    float tunedRegeneration = 0;
};

/// The formula car gets this much more out of each stamina level.
inline constexpr float formulaStaminaFactor = 1.5f;

/// What is left of a countdown that ran out between two frames.
inline constexpr float lastGaspSeconds = 0.1f;

/// The seconds between two payouts at `speed` degrees a second.
constexpr float PayoutInterval(float speed, int payoutsPerLap) {
    return 360 / speed / static_cast<float>(payoutsPerLap);
}

/// Ends the hold that is under way, for every listener of the bus.
void ForceRelease();

}  // namespace tarnline
