/*
 * Stateless helpers for transforms, layout, angles, axes and canvas groups.
 */
#include "game/core/util/ExtensionMethods.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"

namespace tarnline {

void ExtensionMethods::ResetTransform(Handle<Transform> transform) {
    transform->SetLocalPosition({});
    transform->SetLocalRotation({});
    transform->SetLocalScale(Vec3(1));
}

void ExtensionMethods::LerpPos(Handle<Transform> transform, Vec3 target, float fraction) {
    // Starts from the present position, so repeated calls slow down: with 0.5 a distance of 8
    // becomes 4, then 2.
    transform->SetPosition(Lerp(transform->Position(), target, fraction));
}

void ExtensionMethods::MoveTowards(Handle<Transform> transform, Vec3 target, float maxDistanceDelta) {
    transform->SetPosition(engine::MoveTowards(transform->Position(), target, maxDistanceDelta));
}

void ExtensionMethods::LayoutArranger(Handle<Transform> transform) {
    Interface::RebuildLayout(transform);
}

float ExtensionMethods::ClampedAngle(float v, float minAngle, float maxAngle) {
    // 350 counts as -10, so limits of -30 and 30 leave it at -10 and do not push it to 30.
    return std::min(std::max(v > 180 ? v - 360 : v, minAngle), maxAngle);
}

Vec3 ExtensionMethods::GetAxisVector(Axis axis) {
    // A comparison gives 1 or 0, so `Axis::Y` becomes (0, 1, 0).
    return {axis == Axis::X, axis == Axis::Y, axis == Axis::Z};
}

void UIExtension::SetActive(Handle<CanvasGroup> group, bool active) {
    group->SetShown(active);
}

}  // namespace tarnline
