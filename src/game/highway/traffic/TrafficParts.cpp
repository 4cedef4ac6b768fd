/*
 * Moves traffic cars with tweens: a steady glide along z for a whole block, and short shoves for a
 * single car that was hit. The glide lasts only as long as InnerUpdate is called again each fixed
 * step, since a move covers just one. Contacts come in through Crash, which splits the shove into
 * an x and a z tween, each with its own handle, so both can run at once.
 */
#include "game/highway/traffic/TrafficParts.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/RaceProperties.h"

namespace tarnline::highway {
namespace {

constexpr float crashPush = 1;
constexpr float crashPushSeconds = 0.2f;
/// Hit side on, within this much along the road, the car is also shoved forward.
constexpr float sideOnReach = 1;
constexpr float forwardPush = 4;
constexpr float forwardPushSeconds = 0.33f;

}  // namespace

CONTENT_TYPE(TrafficCarGraphic);
CONTENT_TYPE(TrafficCarSlot);
CONTENT_TYPE(TrafficCarSlotLong);
CONTENT_TYPE(TrafficCarsMovement);

void TrafficCarGraphic::Describe(Fields& fields) {
    fields("ID", ID)("bodyDistance", bodyDistance);
}

void TrafficCarsMovement::Describe(Fields& fields) {
    fields("Speed", Speed)("defaultSpeed", defaultSpeed);
}

void TrafficCarsMovement::Start() {
    Speed = RaceProperties::Instance()->minimumSpeed;
}

void TrafficCarsMovement::InnerUpdate() {
    forwardTween.Kill();
    const float step = Time::fixedDelta;
    // Measured from the present z, so a move cut short is not made up later. With Speed 50 and
    // speedConstant 2, a step of 0.02 seconds covers 0.5 units.
    const float end = transform->Position().z + Speed / RaceProperties::Instance()->speedConstant * step;
    forwardTween = tween::MoveZ(transform, end, step).SetEase(Ease::Linear);
}

void TrafficVehicle::OnEnable() {
    Listen(RaceEventManager::OnGameReadyToStart, [this] { Speed = RaceProperties::Instance()->minimumSpeed; });
    Listen(EventManager::OnGameStart, [this] { Speed = defaultSpeed; });
}

void TrafficVehicle::OnDisable() {
    tween::Kill(transform);
}

void TrafficVehicle::Crash(Handle<Transform> other) {
    if (!other) return;
    const Vec3 self = transform->Position();
    const Vec3 them = other->Position();
    // Away from the other car: standing at x 2 and hit from x 3, the goal is 1. At equal x the
    // push goes towards +x.
    StaticObstacle(them.x > self.x ? self.x - crashPush : self.x + crashPush, crashPushSeconds);
    if (std::abs(them.z - self.z) < sideOnReach) ForwardAnim(forwardPush, forwardPushSeconds);
}

void TrafficVehicle::StaticObstacle(float newPos, float time) {
    horizontalTween.Kill();
    horizontalTween = tween::MoveX(transform, newPos, time).SetEase(Ease::OutSine);
}

// Here z is a distance from the present place, whereas StaticObstacle takes an absolute x.
void TrafficVehicle::ForwardAnim(float z, float time) {
    forwardTween.Kill();
    forwardTween = tween::MoveZ(transform, transform->Position().z + z, time).SetEase(Ease::OutSine);
}

void TrafficVehicle::ResetTrafficCar() {
    tween::Kill(transform);
    tween::Rotate(transform, Vec3(0), 0.66f).SetEase(Ease::Linear);
    tween::MoveY(transform, RaceProperties::Instance()->carRoadHeight, 0.23f).SetEase(Ease::Linear);
}

}  // namespace tarnline::highway
