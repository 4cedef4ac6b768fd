/*
 * Picks the virtual camera of highest priority, and moves this object and its camera to that one's
 * shot, blending from the previous shot after a change of lead. `OnEnable` and `OnDisable` enter
 * the brain in the `CameraRig` and take it out; the rig calls `Film`, which calls `HandOver` when
 * the lead changes.
 */
#include "engine/render/rig/CameraBrain.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/rig/CameraRig.h"
#include "engine/render/rig/CameraShake.h"

namespace engine {
namespace {

Shot Blend(const Shot& from, const Shot& to, float t) {
    // Heading and tilt are blended apart, because the shortest turn between two tilted views rolls the horizon.
    const Vec3 start = ToEuler(from.rotation);
    const Vec3 end = ToEuler(to.rotation);
    const Vec3 turn{DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z)};
    return {Lerp(from.position, to.position, t), FromEuler(start + turn * t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

CONTENT_TYPE(CameraBrain);

void CameraBrain::Describe(Fields& fields) {
    fields("blendSeconds", blendSeconds);
}

void CameraBrain::OnEnable() {
    camera = GetComponent<Camera>();
    leader = nullptr;
    shot.reset();
    Service<CameraRig>().brains.push_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(Service<CameraRig>().brains, this);
}

void CameraBrain::Film(const std::vector<VirtualCamera*>& candidates, float deltaTime) {
    if (leader && !leader->IsActiveAndEnabled()) leader = nullptr;
    if (candidates.empty()) return;
    VirtualCamera& highest = **std::ranges::max_element(candidates, {}, &VirtualCamera::priority);
    // On equal priority the present leader stays, so an equal camera takes over only once the
    // leader is disabled or gone.
    if (!leader || highest.priority > leader->priority) HandOver(highest);

    blendElapsed += deltaTime;
    shot = leader->CurrentShot();
    if (IsBlending()) {
        if (outgoing) outgoingShot = outgoing->CurrentShot();
        shot = Blend(outgoingShot, *shot, glm::smoothstep(0.0f, blendDuration, blendElapsed));
    }

    const Handle<CameraShake> shake = GetComponent<CameraShake>();
    const Shot seen = shake ? shake->Shaken(*shot) : *shot;
    transform->SetPosition(seen.position);
    transform->SetRotation(seen.rotation);
    if (camera) camera->fieldOfView = seen.fieldOfView;
}

void CameraBrain::HandOver(VirtualCamera& next) {
    // Must be read before the timers below are reset. A change in the middle of a blend starts
    // from the last filmed shot as a still, so the picture does not jump.
    outgoing = IsBlending() ? nullptr : leader;
    outgoingShot = shot.value_or(Shot());
    blendDuration = shot ? next.blendSeconds.value_or(blendSeconds) : 0;
    blendElapsed = 0;
    leader = &next;
}

}  // namespace engine
