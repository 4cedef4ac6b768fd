#include "game/presentation/cameras/CarAim.h"

namespace tarnline {
namespace {

constexpr float aimShift = 3.5f;
/// Degrees a call.
constexpr float aimStep = 0.3f * Time::fixedDelta;

}  // namespace

Vec3 AimBetweenCars(Transform& aimed, Vec3 player, Vec3 opponent, float maxDistance, bool slowly) {
    const Vec3 lead = player - opponent;
    const float closeness = InverseLerp(maxDistance, 0, std::abs(lead.x));
    const Vec3 aim = player - Normalized(lead) * (aimShift * closeness);

    const Vec3 before = aimed.LocalEulerAngles();
    aimed.LookAt(aim);
    if (!slowly) return lead;

    // The angles come back within 0..360, so a turn just below 0 would read as one of nearly a full circle the
    // other way. Each is taken the short way round before the step.
    const Vec3 after = aimed.LocalEulerAngles();
    Vec3 goal;
    for (int axis = 0; axis < 3; ++axis) goal[axis] = before[axis] + engine::DeltaAngle(before[axis], after[axis]);
    aimed.SetLocalEulerAngles(engine::MoveTowards(before, goal, aimStep));
    return lead;
}

}  // namespace tarnline
