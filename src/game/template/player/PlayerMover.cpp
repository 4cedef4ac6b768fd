/*
 * Moves the player through two transforms: the root carries the place in the world, and the child
 * the sideways offset. Walking uses both, turning the child and then pushing the root the way the
 * child faces.
 */
#include "game/template/player/PlayerMover.h"

#include "engine/tween/TransformTweens.h"
#include "game/template/Constants.h"

namespace tarnline::runner {
namespace {

constexpr float longestSideStep = 2;
constexpr float turnRate = 10;
constexpr float moveToPointSeconds = 1;

}  // namespace

void PlayerMover::HorizontalMover(float x) const {
    using Constants::Common::runnerBounds;
    Vec3 position = horizontalMoveTransform->LocalPosition();
    // The target is clamped to the road before the step is limited, so an x of 5 still moves the
    // child by at most 2 in one call.
    position.x =
        engine::MoveTowards(position.x, std::clamp(position.x + x, -runnerBounds, runnerBounds), longestSideStep);
    horizontalMoveTransform->SetLocalPosition(position);
}

void PlayerMover::JoystickMover(Vec2 direction, float speed) const {
    const Vec3 heading = Normalized(Vec3(direction.x, 0, direction.y));
    // A centred stick has no direction to look along, so the child keeps its last rotation.
    if (heading != Vec3(0)) {
        horizontalMoveTransform->SetRotation(
            glm::slerp(horizontalMoveTransform->Rotation(), LookRotation(heading), Time::fixedDelta * turnRate));
    }
    // The stick's length scales the pace: half tilt walks at half speed.
    const float step = glm::length(direction) * speed * Time::Delta();
    _transform->Translate(horizontalMoveTransform->Forward() * step, Space::World);
}

void PlayerMover::ForwardMover(float speed) const {
    _transform->Translate(worldForward * speed * Time::fixedDelta);
}

void PlayerMover::Direction(float inputX, float clampMin, float clampMax) const {
    Vec3 angles = _transform->EulerAngles();
    // DeltaAngle makes the heading signed, so that limits around 0 work: 350 degrees becomes -10,
    // and an input of 4 makes it -6.
    angles.y = std::min(std::max(DeltaAngle(0, angles.y) + inputX, clampMin), clampMax);
    _transform->SetEulerAngles(angles);
}

Tween PlayerMover::MoveToPoint(Handle<Transform> target, std::function<void()> onComplete) const {
    // The target's position is read once, here; the tween does not follow a target that moves
    // later.
    return tween::Move(_transform, target->Position(), moveToPointSeconds)
        .OnComplete(_transform.Get(), [onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

}  // namespace tarnline::runner
