#include "game/presentation/cameras/CamBase.h"

#include "game/core/util/ExtensionMethods.h"

namespace tarnline {
namespace {

constexpr float followGap = 2.5f;
constexpr float glideShare = 0.5f;
constexpr float aimShift = 3.5f;
/// Degrees a call, before the launch.
constexpr float aimStep = 0.3f * Time::fixedDelta;

}  // namespace

void CamBase::Mover(Handle<Transform> player, float speed) {
    if (camCollTrigger) {
        ExtensionMethods::MoveTowards(transform, transform->Position() + worldRight,
                                      playerSpeed * glideShare * Time::Delta());
    } else if (isRacePreStart) {
        Vec3 behindCar = transform->Position();
        behindCar.x = player->Position().x - followGap;
        ExtensionMethods::MoveTowards(transform, behindCar, speed * Time::Delta());
    }
}

void CamBase::Rotater(Handle<Transform> player, Handle<Transform> aiCar) {
    if (camCollTrigger) return;
    direction = player->Position() - aiCar->Position();
    const float closeness = InverseLerp(maxDistance, 0, std::abs(direction.x));
    const Vec3 aim = player->Position() - Normalized(direction) * (aimShift * closeness);

    const Vec3 before = mainCam->LocalEulerAngles();
    mainCam->LookAt(aim);
    if (isRaceStarted) return;
    const Vec3 after = mainCam->LocalEulerAngles();
    Vec3 turned;
    for (int axis = 0; axis < 3; ++axis) {
        turned[axis] = before[axis] + std::clamp(engine::DeltaAngle(before[axis], after[axis]), -aimStep, aimStep);
    }
    mainCam->SetLocalEulerAngles(turned);
}

}  // namespace tarnline
