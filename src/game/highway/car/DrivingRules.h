#pragma once

#include "game/race/opponent/RaceDifficultyController.h"

namespace tarnline::highway {

/// The top speed at a point of the race: the curve's value, from -1 to 1, scaled by the car's share, moves it within
/// the `addSpeed` band under the car's own top speed, never above it.
float TopSpeedOnCurve(float curveValue, float speedPercentage, float topSpeed, float addSpeed);

/// The top speed while the nitro burns.
inline constexpr float nosExtraSpeed = 40;

struct SpeedStep {
    /// Where the speed goes this frame.
    float target = 0;
    /// What the acceleration rule added; 0 at the top speed.
    float toAdd = 0;
    /// 1 - toAdd / the base step: 0 while pulling hard, towards 1 near the top.
    float accUnit = 0;
};

/// One frame of acceleration towards `vmax`, which slows as it nears it; nitro and boosts pull 2.5 times as hard. A car
/// above its top speed loses a little a frame rather than dropping to it.
SpeedStep AccelerationStep(float currentSpeed, float vmax, float acceleration, float step, bool boosted);

/// The x a car is pushed to by a contact with another at `otherX`: away from it, by up to 2.2.
float CrashPushX(float thisX, float otherX);

struct CrashSpeed {
    enum Kind { None, SlowDown, SpeedUp } kind = None;
    float force = 0;
};

/// A car hit from behind (the other is behind, dz < 0) is shoved ahead; one that runs into the other slows down.
/// Contacts side by side change no speed.
CrashSpeed CrashSpeedResponse(float dz);

/// The factor on a slow-down's force: easy races spare the player, impossible ones the rivals, and the tutorial
/// spares the player more.
float SlowDownFactor(bool player, RaceDifficulty difficulty, bool tutorialLevel);

}  // namespace tarnline::highway
