/*
 * Runs two independent loops on one transform, a shake and a swell. Each loop is a delayed tween
 * whose completion calls the method that made it, so it goes on until its tween is killed.
 * Starting again is harmless, because each method kills its own old tween first.
 */
#include "game/screens/widgets/NotifierIdleAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/screens/widgets/Swell.h"

namespace tarnline {
namespace {

constexpr float swellScale = 1.1f;
constexpr float swellSeconds = 0.3f;

}  // namespace

CONTENT_TYPE(NotifierIdleAnimation);

void NotifierIdleAnimation::Describe(Fields& fields) {
    fields("initialScale", initialScale)("rotationPunch", rotationPunch)("scalePunch", scalePunch);
    fields("rotationPunchTime", rotationPunchTime)("rotationPunchDelayTime", rotationPunchDelayTime);
    fields("rotationPower", rotationPower)("playOnEnable", playOnEnable);
}

void NotifierIdleAnimation::Awake() {
    rect = GetComponent<RectTransform>();
}

void NotifierIdleAnimation::OnEnable() {
    if (!playOnEnable) return;
    StartAnimation();
    // A change of scene kills every tween, and the interface lives on.
    Listen(EventManager::OnSceneLoadedUnique, &NotifierIdleAnimation::StartAnimation);
}

void NotifierIdleAnimation::StartAnimation() {
    if (!rect) return;
    IdleAnimation();
    IdleScaleAnimation();
}

void NotifierIdleAnimation::StopAllAnimation() {
    // Killing puts nothing back: the angle and the scale stay where the tweens had brought them.
    rotPunchTween.Kill();
    scalePunchTween.Kill();
}

void NotifierIdleAnimation::ResetAnimation() {
    rotPunchTween.Kill();
    transform->SetLocalEulerAngles({});
}

void NotifierIdleAnimation::IdleAnimation() {
    if (!rotationPunch) return;
    // Back to upright first, so a shake cut short does not hand its tilt to the next one.
    ResetAnimation();
    // With the default fields a round takes 1.2 s of rest and 0.6 s of shaking, 1.8 s in all.
    rotPunchTween = tween::PunchRotation(transform, {0, 0, rotationPower}, rotationPunchTime)
                        .SetDelay(rotationPunchDelayTime)
                        .OnComplete(this, &NotifierIdleAnimation::IdleAnimation);
}

void NotifierIdleAnimation::IdleScaleAnimation() {
    if (!scalePunch) return;
    scalePunchTween.Kill();
    // The swell's rest uses the shake's delay too: 1.2 s, then 0.3 s up and 0.3 s down.
    scalePunchTween =
        Swell(transform, initialScale, initialScale * swellScale, swellSeconds, Ease::Linear, Ease::Linear)
            .SetDelay(rotationPunchDelayTime)
            .OnComplete(this, &NotifierIdleAnimation::IdleScaleAnimation);
}

}  // namespace tarnline
