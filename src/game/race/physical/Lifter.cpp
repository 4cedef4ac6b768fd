/*
 * Raises a car's body into the pose for its gear, lets it drop back when the lift is done, and
 * turns the wheels while the engine runs. Each movement is a pair of tweens for height and angle,
 * and a new movement ends the previous pair.
 */
#include "game/race/physical/Lifter.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"

namespace tarnline {
namespace {

constexpr float liftSeconds = 2;
constexpr float secondLiftSeconds = 1.5f;
constexpr float dropSeconds = 1;
constexpr float restHeight = -0.2f;
constexpr float runningWheelSpin = 60;

}  // namespace

CONTENT_TYPE(Lifter);

void Lifter::Describe(Fields& fields) {
    fields("liftTransform", liftTransform)("liftPositions", liftPositions)("liftAngles", liftAngles);
    fields("wheels", wheels)("rotateVector", rotateVector);
}

void Lifter::OnEnable() {
    Listen(EventManager::OnEngineStatusChanged,
           [this](bool running) { rotateMultiplier = running ? runningWheelSpin : 0; });
}

// Gears count from 1 here. Gears 1 and 2 use poses 0 and 1; gear 3 lifts nothing but frees the
// body to nod; gear 0 does neither.
void Lifter::Lift(int gear) {
    canShift = gear > std::ssize(liftAngles);
    if (gear < 1 || canShift) return;
    const auto stage = static_cast<size_t>(gear - 1);
    Pose(liftAngles[stage], liftPositions[stage].y, liftSeconds, Ease::OutBounce)
        .OnComplete(this, &Lifter::LiftCompleted);
}

void Lifter::FirstLiftCompleted() {
    Pose(liftAngles[1], liftPositions[1].y, secondLiftSeconds, Ease::InBounce).OnComplete(this, &Lifter::LiftCompleted);
}

void Lifter::LiftCompleted() {
    // The drop turns the body too, so CanShift stays false until it has ended, even if gear 3
    // comes earlier.
    Pose({}, restHeight, dropSeconds, Ease::OutBounce);
}

// Both tweens last equally long, so a callback on the returned angle tween also marks the end of
// the height's.
Tween Lifter::Pose(Vec3 angles, float height, float seconds, Ease ease) {
    KillTweens();
    posTween = tween::LocalMoveY(liftTransform, height, seconds).SetEase(ease);
    return angleTween = tween::LocalRotate(liftTransform, angles, seconds).SetEase(ease);
}

void Lifter::KillTweens() {
    posTween.Kill();
    angleTween.Kill();
}

void Lifter::RotateWheels() {
    // While the engine runs, a frame of 0.02 seconds turns each wheel by 1.2 times rotateVector.
    // With the engine off the factor is 0.
    for (const auto& wheel : wheels) wheel->Rotate(rotateVector * (Time::Delta() * rotateMultiplier));
}

}  // namespace tarnline
