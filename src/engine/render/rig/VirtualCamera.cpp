/*
 * Moves its object after a target or along a dolly's path, turns it toward a second target, and
 * reports the result as a `Shot`. `CameraRig` calls `Track` on the enabled cameras; `followed` and
 * `aimedAt` remember the targets of the last call, so that a new one is met at once and a known
 * one with damping.
 */
#include "engine/render/rig/VirtualCamera.h"

#include "engine/assets/Fields.h"
#include "engine/render/rig/CameraDolly.h"
#include "engine/render/rig/CameraRig.h"

namespace engine {
namespace {

/// The share of its lag that a damped value closes in one frame.
float CatchUp(float dampingSeconds, float deltaTime) {
    constexpr float lagLeft = 0.01f;
    // With a damping of 1 second, a frame of 0.5 leaves 0.01^0.5 = 0.1 of the lag, and two such
    // frames leave 0.01, the same as one frame of a whole second.
    return dampingSeconds > 0 ? 1 - std::pow(lagLeft, deltaTime / dampingSeconds) : 1;
}

}  // namespace

CONTENT_TYPE(VirtualCamera);

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", priority)("fieldOfView", fieldOfView)("blendSeconds", blendSeconds);
    fields("follow", follow)("followOffset", followOffset)("turnsWithTarget", turnsWithTarget)("damping", damping);
    fields("lookAt", lookAt)("lookOffset", lookOffset)("lookDamping", lookDamping)("offset", offset);
}

void VirtualCamera::OnEnable() {
    dolly = GetComponent<CameraDolly>();
    followed = aimedAt = nullptr;
    Service<CameraRig>().cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Service<CameraRig>().cameras, this);
}

Shot VirtualCamera::CurrentShot() const {
    return {transform->Position() + transform->TransformDirection(offset), transform->Rotation(), fieldOfView};
}

void VirtualCamera::Track(float deltaTime) {
    if (dolly && dolly->IsEnabled()) {
        transform->SetPosition(dolly->Position());
    } else if (follow) {
        Follow(deltaTime);
    }
    // Comes after the move, because `Aim` measures the direction from the new position.
    if (lookAt) Aim(deltaTime);
    followed = follow;
    aimedAt = lookAt;
}

void VirtualCamera::Follow(float deltaTime) {
    const Quat axes = turnsWithTarget ? follow->Rotation() : Quat();
    const Vec3 goal = follow->Position() + axes * followOffset;
    if (follow != followed) dampedPosition = goal;

    // The lag is turned into the goal's axes, so that each part of `damping` acts along one of
    // them.
    Vec3 lag = glm::inverse(axes) * (dampedPosition - goal);
    for (int axis = 0; axis < 3; ++axis) lag[axis] *= 1 - CatchUp(damping[axis], deltaTime);
    dampedPosition = goal + axes * lag;
    transform->SetPosition(dampedPosition);
}

void VirtualCamera::Aim(float deltaTime) {
    const Vec3 direction = Normalized(lookAt->Position() + lookOffset - transform->Position());
    if (direction == Vec3(0)) return;
    const float share = lookAt == aimedAt ? CatchUp(lookDamping, deltaTime) : 1;
    transform->SetRotation(glm::slerp(transform->Rotation(), LookRotation(direction), share));
}

}  // namespace engine
