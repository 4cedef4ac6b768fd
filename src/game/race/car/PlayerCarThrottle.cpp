// The engine of the player's car at the start line.

#include "game/race/car/GearProperties.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/race/hud/UIDragRpmIndicator.h"

namespace tarnline {
namespace {

/// The unit of the throttle's times in `GearProperties`.
constexpr float throttleTick = 0.00066f;

/// This close to the top, the throttle pulls back.
constexpr float limiterBand = 80;
constexpr float pullBack = -100;
/// This close to the idle, the engine blips, so that it never stands still.
constexpr float idleBand = 10;
constexpr float idleBlip = 150;
constexpr float recoveryBlip = 200;

constexpr int autoBlipCount = 3;
constexpr float autoBlip = 500;
/// The automatic swing turns within this of each end of the window.
constexpr float swingMargin = 25;
constexpr float swingUpSeconds = 0.25f;
constexpr float swingDownSeconds = 0.75f;

constexpr int leastWander = 20;
constexpr int mostWander = 50;
constexpr float wanderSeconds = 0.1f;

bool IsNear(float rpm, float mark, float band) {
    return std::abs(rpm - mark) < band;
}

}  // namespace

// Runs on each frame of a hold. With a top of 8000 and a full curve, 7950 rpm is within the band
// and aims for 7850, while 7900 is outside it and aims for 8000, so the needle bounces below the
// top.
void PlayerCarMovement::HoldThrottle() {
    RpmOnGas(IsNear(engineRPM, maxRPM, limiterBand) ? pullBack : rpmPowerCount);
    // The time moves on after the step, so a new hold begins at the very start of the curve. It
    // stops at 1, where the curve ends.
    evaluateTime = std::min(evaluateTime + Time::Delta(), 1.0f);
}

// The step up is followed by DecreaseRPM, which leads to IdleRPM and back here. This circle keeps
// the engine alive until a new step replaces the tween or StopRevving kills it.
void PlayerCarMovement::RpmOnGas(float toAdded, float delay) {
    StepThrottle(toAdded, maxRPM).SetDelay(delay).OnComplete(this, &PlayerCarMovement::DecreaseRPM);
}

Tween PlayerCarMovement::StepThrottle(float toAdded, float ceiling) {
    // At 3000 rpm a step of 100 with the curve at 0.5 aims for 3050, or for 3020 if that is the
    // ceiling.
    const float target = std::clamp(engineRPM + startGasCurve.Evaluate(evaluateTime) * toAdded, 0.0f, ceiling);
    throttleTween.Kill();
    // The time does not depend on the distance, so a larger step climbs faster.
    return throttleTween = Rev(target, GearProperties::Instance()->launchRpmIncreaseTime * throttleTick);
}

Tween PlayerCarMovement::Rev(float target, float seconds) {
    return tween::To(this, engineRPM, target, seconds).SetEase(Ease::Linear).OnUpdate(this, [this] {
        // Update does not reach the indicator until the engine has started, so the tween moves the
        // needle itself.
        UIDragRpmIndicator::instance->SetRpm(engineRPM, false, true);
    });
}

void PlayerCarMovement::DecreaseRPM() {
    if (IsNear(engineRPM, launchMinRpm, idleBand)) return RpmOnGas(recoveryBlip);

    const float seconds =
        std::abs(engineRPM - launchMinRpm) * throttleTick * GearProperties::Instance()->launchRpmReduceTime;
    throttleTween.Kill();
    throttleTween = Rev(launchMinRpm, seconds).OnComplete(this, &PlayerCarMovement::IdleRPM);
}

void PlayerCarMovement::IdleRPM() {
    if (IsNear(engineRPM, launchMinRpm, idleBand)) {
        RpmOnGas(idleBlip);
    } else if (IsNear(engineRPM, maxRPM, idleBand)) {
        RpmOnGas(pullBack);
    }
}

Routine PlayerCarMovement::AutoRevRoutine() {
    const auto rules = GearProperties::Instance();
    for (int blip = 0; blip < autoBlipCount; ++blip) {
        if (blip > 0) {
            DecreaseRPM();
            co_await Seconds(rules->launchRpmReduceTime * throttleTick);
        }
        // StepThrottle is called directly, since RpmOnGas would add a fall of its own to the blip.
        // The ceiling keeps the blips from passing the best launch.
        StepThrottle(autoBlip, rules->maxPerfectLaunch);
        co_await Seconds(rules->launchRpmIncreaseTime * throttleTick);
    }
    AutoIdlRpm(false);
}

void PlayerCarMovement::AutoIdlRpm(bool status) {
    const RpmWindow window = GearProperties::Instance()->LaunchWindow();
    const float lowest = status ? window.max - swingMargin : window.min;
    // For a window from 4000 to 5000 the low turn falls between 4000 and 4024, and the high one
    // between 4975 and 4999.
    const int target = GetRandomBetween(lowest, lowest + swingMargin);
    autoTween = Rev(static_cast<float>(target), status ? swingUpSeconds : swingDownSeconds);
    // The two ends call each other in turn, and the swing goes on until StopRevving kills the
    // tween.
    autoTween.OnComplete(this, [this, status] { AutoIdlRpm(!status); });
}

// Each frame draws a new target, so the needle trembles. After too high a launch it only sinks.
void PlayerCarMovement::TempRpmAnimation() {
    const auto wander = static_cast<float>(Random::Range(leastWander, mostWander));
    // The draw is from 0 to 10, so six of eleven results lead upwards.
    const bool upwards = Random::Range(0, 11) > 4;
    const float step = launchFeedback == DragFeedback::GREY2 ? -2 * wander : upwards ? wander : -wander;
    const float target = std::clamp(tempRpm + step, 0.0f, maxRPM);

    throttleTween.Kill();
    throttleTween = tween::To(this, tempRpm, target, wanderSeconds)
                        .SetEase(Ease::Linear)
                        .OnUpdate(this, &PlayerCarMovement::TempRpmAnimation);
}

void PlayerCarMovement::StopRevving() {
    // Both tweens write engineRPM. They must be dead before the race takes the engine over or a
    // new scene begins.
    throttleTween.Kill();
    autoTween.Kill();
}

}  // namespace tarnline
