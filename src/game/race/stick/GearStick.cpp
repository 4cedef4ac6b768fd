/*
 * Moves the knob along ready-made waypoints, one short tween after another. A gear click reaches
 * Move(), which looks up the way in the engaged gear's paths. CalculateNextMove() and LocalMove()
 * then take turns until the list runs out, and the target becomes the engaged gear. isWorking
 * holds throughout and keeps out further clicks.
 */
#include "game/race/stick/GearStick.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/race/stick/Gear.h"

namespace tarnline {
namespace {

constexpr float secondsPerWaypoint = 0.1f;

}  // namespace

CONTENT_TYPE(GearStick);

void GearStick::Describe(Fields& fields) {
    fields("initialGear", initialGear)("gearThresholds", gearThresholds);
}

void GearStick::Awake() {
    if (instance) {
        Destroy(Handle<GameObject>(gameObject));
        return;
    }
    instance = this;
}

void GearStick::OnEnable() {
    Listen(EventManager::OnGearClick, &GearStick::Move);
    Listen(EventManager::OnSceneLoaded, &GearStick::EventManager_OnSceneLoaded);
}

void GearStick::PlaceAtInitialGear() {
    tween::Kill(transform);
    // Cleared by hand, so that a move cut off midway cannot leave the stick locked.
    isWorking = false;
    if (initialGear) transform->SetLocalPosition(initialGear->transform->LocalPosition());
}

void GearStick::EventManager_OnSceneLoaded() {
    PlaceAtInitialGear();
    currentGear = initialGear;
}

void GearStick::Move(Handle<Gear> target) {
    if (!target || !currentGear || target == currentGear || isWorking) return;
    const auto way = std::ranges::find(currentGear->paths, target->gearID, &PathDefinerBase::Path::id);
    if (way == currentGear->paths.end()) return;

    isWorking = true;
    targetGear = target;
    path = way->path;
    pathVec.clear();
    for (const auto& point : path) pathVec.push_back(point->transform->LocalPosition());
    pathVecs = pathVec;
    CalculateNextMove(0);
}

void GearStick::CalculateNextMove(int a) {
    // An empty way falls through at once, and engages the target without any movement.
    if (a < std::ssize(pathVec)) {
        LocalMove(a, pathVec[a]);
        return;
    }
    currentGear = std::exchange(targetGear, {});
    isWorking = false;
}

void GearStick::LocalMove(int a, Vec3 vec) {
    tween::LocalMove(transform, vec, secondsPerWaypoint).OnComplete(this, [this, a] { CalculateNextMove(a + 1); });
}

float GearStick::GetPlayerThreshold() const {
    // Three waypoints give 3 * 0.1 = 0.3 seconds. The list outlives its move, and before the first
    // move the answer is 0.
    return static_cast<float>(pathVec.size()) * secondsPerWaypoint;
}

float GearStick::GetAIThreshold(int a) const {
    return a >= 0 && a < std::ssize(gearThresholds) ? gearThresholds[a] : 0;
}

}  // namespace tarnline
