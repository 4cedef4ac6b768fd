#include "game/presentation/cameras/CameraFollower.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/rig/VirtualCamera.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/race/physical/DragCarController.h"

namespace tarnline {

CONTENT_TYPE(CameraFollower);

void CameraFollower::Describe(Fields& fields) {
    fields("virtualCam", virtualCam);
}

void CameraFollower::Awake() {
    target = FindObjectOfType<DragCarController>();
}

void CameraFollower::OnEnable() {
    Listen(EventManager::OnDragStarted, [this] {
        if (virtualCam) virtualCam->follow = target->transform;
    });
}

void CameraFollower::Start() {
    offset = transform->Position() - target->transform->Position();
}

void CameraFollower::LateUpdate() {
    if (virtualCam) return;
    // A step is what the car covers in one physics step, so the follower closes up on it and never overshoots. A car
    // that backs away does not pull it along.
    const float step = std::max(0.0f, target->rb->velocity.x) * Time::fixedDelta;
    ExtensionMethods::MoveTowards(transform, target->transform->Position() + offset, step);
}

}  // namespace tarnline
