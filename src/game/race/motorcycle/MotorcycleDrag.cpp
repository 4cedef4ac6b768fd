#include "game/race/motorcycle/MotorcycleDrag.h"

#include "engine/tween/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"

namespace tarnline {
namespace {

// The front comes up hard, drops back a little as the clutch bites, and then climbs to the full angle.
constexpr float firstSurgeDelay = 0.3f;
constexpr float firstSurge = 0.8f;
constexpr float firstSurgeSeconds = 0.45f;
constexpr float dipDelay = 0.2f;
constexpr float dip = 0.6f;
constexpr float dipSeconds = 0.33f;
constexpr float peakDelay = 0.2f;
constexpr float peakSeconds = 0.6f;
/// At the top, before the front comes down.
constexpr float hangSeconds = 2;
constexpr float landingSeconds = 0.66f;

// Cross-fades, as fractions of the state that is entered.
constexpr float idleFade = 0.3f;
constexpr float launchFade = 0.4f;
constexpr float runFade = 0.3f;
constexpr float cruiseFade = 0.8f;
constexpr float invokedRunFade = 0.1f;

}  // namespace

CONTENT_TYPE(MotorcycleDrag);

void MotorcycleDrag::Describe(Fields& fields) {
    fields("animator", animator)("motor", motor)("maxEuler", maxEuler)("motorVerticalAxis", motorVerticalAxis);
    fields.Check(animator && motor, "needs the rider's animator and the part that lifts");
}

void MotorcycleDrag::OnEnable() {
    Listen(EventManager::OnDragSetup, &MotorcycleDrag::EventManager_OnDragSetup);
    Listen(EventManager::OnDragStarted, &MotorcycleDrag::EventManager_OnDragStarted);
    // A shift is the drag model's business; the rider holds the pose of the moment.
    Listen(EventManager::OnShiftUp, &MotorcycleDrag::EventManager_OnShiftUp);
}

void MotorcycleDrag::AnimInvoker() {
    animator->CrossFade("InSpeed", invokedRunFade);
}

void MotorcycleDrag::EventManager_OnDragSetup() {
    animator->CrossFade("Idle", idleFade);
}

void MotorcycleDrag::EventManager_OnDragStarted() {
    animator->CrossFade("acc", launchFade);
    // It peaks about 2.1 s after "GO!" and is down again by 4.7 s.
    tween::Kill(motor);
    tween::Sequence(motor)
        .AppendInterval(firstSurgeDelay)
        .Append(Pitch(firstSurge * maxEuler, firstSurgeSeconds).SetEase(Ease::OutSine))
        .AppendInterval(dipDelay)
        .Append(Pitch(dip * maxEuler, dipSeconds).SetEase(Ease::Linear))
        .AppendInterval(peakDelay)
        .Append(Pitch(maxEuler, peakSeconds).SetEase(Ease::OutSine))
        .AppendCallback(this, [this] { animator->CrossFade("InSpeed", runFade); })
        .AppendInterval(hangSeconds)
        .Append(Pitch(0, landingSeconds).SetEase(Ease::OutQuad))
        .AppendCallback(this, [this] { animator->CrossFade("InSpeedCont", cruiseFade); });
}

Tween MotorcycleDrag::Pitch(float degrees, float seconds) const {
    return tween::LocalRotate(motor, WithAxis({}, motorVerticalAxis, degrees), seconds);
}

}  // namespace tarnline
