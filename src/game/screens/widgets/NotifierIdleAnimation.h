#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// A wiggle that asks for attention: a shake and a swell, each on a loop of its own.
class NotifierIdleAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing before the component has woken.
    void StartAnimation();
    /// Only the shake.
    void StopAnimation() { rotPunchTween.Kill(); }
    void StopAllAnimation();
    /// Stops the shake, and stands upright.
    void ResetAnimation();
    void IdleAnimation();
    void IdleScaleAnimation();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAllAnimation(); }

    Handle<RectTransform> rect;
    Vec3 initialScale{1};
    bool rotationPunch = true;
    bool scalePunch = true;
    float rotationPunchTime = 0.6f;
    /// The rest before each shake and each swell.
    float rotationPunchDelayTime = 1.2f;
    /// In degrees.
    float rotationPower = 15;
    bool playOnEnable = false;
    Tween rotPunchTween;
    Tween scalePunchTween;
};

}  // namespace tarnline
