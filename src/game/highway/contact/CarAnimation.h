#pragma once

#include "engine/tween/Animator.h"
#include "game/Prelude.h"
#include "game/highway/contact/AnimationProperties.h"

namespace tarnline::highway {

/// Plays the car body's canned moves: the knocks of a contact and the lift of a boost.
class CarAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    /// A type without a state, or with a state that the body's animator lacks, shows nothing.
    void PlayAnimation(CarAnimationType type);
    void IdleTrigger();
    void SetEndSpeed(float speed);
    /// Puts the body back as it was, with the animator off while it does.
    void ResetAnimation();

    /// The first animator below the car when not set.
    Handle<engine::Animator> carAnimator;
    /// What the moves move.
    Handle<Transform> centerPivot;

private:
    void Awake() override;
};

}  // namespace tarnline::highway
