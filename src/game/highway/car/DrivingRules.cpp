/*
 * Holds the arithmetic of driving and contacts as functions without state: numbers go in, and the
 * caller applies the result. The car takes its top speed from here, and its vehicle takes its
 * acceleration and its answer to a crash.
 */
#include "game/highway/car/DrivingRules.h"

#include <algorithm>
#include <cmath>

#include "game/core/util/GameUtil.h"

namespace tarnline::highway {
namespace {

constexpr float baseStepShare = 0.9f;
constexpr float boostFactor = 2.5f;
/// Within this of the top speed the car lands on it.
constexpr float topSpeedSnap = 1;
constexpr float overSpeedLoss = 0.16f;
constexpr float maxPush = 1.1f;
constexpr float pushFactor = 2;
constexpr float sideBySide = 0.2f;
constexpr float maxDz = 2;
constexpr float slowDownPerDz = 10;
constexpr float speedUpPerDz = 25;
constexpr float spared = 0.05f;

}  // namespace

// With a top of 200 and a band of 20, a curve value of 0 gives 190, and a value of 1 at a share of
// 0.9 gives 199.
float TopSpeedOnCurve(float curveValue, float speedPercentage, float topSpeed, float addSpeed) {
    return GameUtil::Normalize(curveValue * speedPercentage, -1, 1, topSpeed - addSpeed, topSpeed);
}

// Neither vmax nor acceleration * step may be 0, as both are divisors. At 100 of 200 with
// acceleration 50 and step 0.02, the base is 0.9, toAdd 0.45 and the target 100.45; boosted, toAdd
// is 1.125 and accUnit -0.25.
SpeedStep AccelerationStep(float currentSpeed, float vmax, float acceleration, float step, bool boosted) {
    const float base = acceleration * step * baseStepShare;
    float toAdd = base * (1 - currentSpeed / vmax);
    if (boosted) toAdd *= boostFactor;
    float target = currentSpeed + toAdd;
    // At 200 with a vmax of 160 the result is 199.84; at 160.5 it lands on 160.
    if (target >= vmax) target = std::abs(target - vmax) <= topSpeedSnap ? vmax : currentSpeed - overSpeedLoss;
    return {target, toAdd, 1 - toAdd / base};
}

// From x = 0, a car at 0.8 pushes this one to -1.6. Equal positions give no push.
float CrashPushX(float thisX, float otherX) {
    const float dx = otherX - thisX;
    const float push = pushFactor * std::min(std::abs(dx), maxPush);
    return dx > 0 ? thisX - push : thisX + push;
}

// A dz of 0.5 slows by 5 and -0.5 speeds up by 12.5; the caps are 20 and 50.
CrashSpeed CrashSpeedResponse(float dz) {
    if (std::abs(dz) <= sideBySide) return {};
    const float m = std::min(std::abs(dz), maxDz);
    if (dz > 0) return {CrashSpeed::SlowDown, slowDownPerDz * m};
    return {CrashSpeed::SpeedUp, speedUpPerDz * m};
}

float SlowDownFactor(bool player, RaceDifficulty difficulty, bool tutorialLevel) {
    if (!player) return difficulty == RaceDifficulty::IMPOSSIBLE ? spared : 1;
    float factor = difficulty == RaceDifficulty::EASY ? spared : 1;
    // An easy tutorial leaves the player 0.05 * 0.05 = 0.0025 of the force.
    if (tutorialLevel) factor *= spared;
    return factor;
}

}  // namespace tarnline::highway
