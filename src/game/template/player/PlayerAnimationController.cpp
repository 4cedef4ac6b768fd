/*
 * Passes movement on to the animator's parameters, or logs an error and leaves them alone when
 * there is no animator.
 */
#include "game/template/player/PlayerAnimationController.h"

#include "game/core/util/Logger.h"

namespace tarnline::runner {

bool PlayerAnimationController::HasAnimator() const {
    if (!_animator) Logger::Error("[Player Animation Controller] >> Animator missing!");
    return static_cast<bool>(_animator);
}

void PlayerAnimationController::IdleToWalk(float /*speed*/, float /*animationSpeed*/) {
    if (HasAnimator()) ForwardSpeed(1);
}

// A direction of (0.6, 0.8, 0) sets the turn to 0.6; y and z are ignored.
void PlayerAnimationController::IdleToWalk(Vec3 direction, float /*animationSpeed*/) {
    if (HasAnimator()) HorizontalSpeed(direction.x);
}

}  // namespace tarnline::runner
