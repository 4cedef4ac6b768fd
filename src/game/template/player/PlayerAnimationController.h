/*
 * Wraps an animator so that movement code can drive it without knowing its parameter names. The
 * base forwards values to the animator, and the derived class decides which parameter a movement
 * changes.
 */
#pragma once

#include "engine/tween/Animator.h"
#include "game/Prelude.h"

namespace tarnline::runner {

/// Sets an animator's parameters.
class AnimationBase {
public:
    explicit AnimationBase(Handle<Animator> animator) : _animator(animator) {}
    virtual ~AnimationBase() = default;

    virtual void IdleToWalk(float speed, float animationSpeed) = 0;
    // These setters use the handle without testing it, so the caller must know that an animator is
    // present.
    virtual void SetBool(std::string_view name, bool value) { _animator->SetBool(name, value); }
    virtual void SetTrigger(std::string_view name) { _animator->SetTrigger(name); }
    virtual void SetInt(std::string_view name, int value) { _animator->SetInt(name, value); }
    virtual void SetFloat(std::string_view name, float value) { _animator->SetFloat(name, value); }

protected:
    Handle<Animator> _animator;
};

class PlayerAnimationController : public AnimationBase {
public:
    using AnimationBase::AnimationBase;

    /// Runs, whatever the speed.
    void IdleToWalk(float speed, float animationSpeed) override;
    /// Leans with the direction's x.
    void IdleToWalk(Vec3 direction, float animationSpeed);
    void ForwardSpeed(float value) { SetFloat("Forward", value); }
    void HorizontalSpeed(float value) { SetFloat("Turn", value); }

private:
    // Both forms of IdleToWalk ask this first, and each call that finds no animator logs an error.
    bool HasAnimator() const;
};

}  // namespace tarnline::runner
