/*
 * Moves and turns the car's transform by tweens and schedules the effects that go with it. Drift
 * turns it out and, once that tween completes, lets CustomDrift wander; StopDrift turns it back
 * and moves it to initialPos.
 */
#include "game/garage/drift/Movement.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/CoroutineStarter.h"
#include "game/core/util/CoroutineUtil.h"

namespace tarnline {
namespace {

constexpr float wanderStep = 0.25f;
constexpr float wanderSeconds = 0.5f;
constexpr float returnSeconds = 1;

}  // namespace

void Movement::Drift(Vec3 target, float t, std::function<void()> action, float invokeTime) {
    TurnTo(target, t, std::move(action), invokeTime);
    driftTween.OnComplete(transform.Get(), [this] { customDriftOn = true; });
}

void Movement::StopDrift(Vec3 target, float t, std::function<void()> action, float invokeTime) {
    TurnTo(target, t, std::move(action), invokeTime);
    customDriftOn = false;
    tween::LocalMove(transform, initialPos, returnSeconds);
}

void Movement::TurnTo(Vec3 target, float t, std::function<void()> action, float invokeTime) {
    // A swing out that was cut short would otherwise go on against the swing back.
    driftTween.Kill();
    driftTween = tween::LocalRotate(transform, target, t);
    CoroutineStarter::Instance->StartCoroutineExternal(CoroutineUtil::WaitAndDo(invokeTime, std::move(action)));
}

void Movement::CustomDrift() {
    if (!customDriftOn || randomMover.IsActive()) return;
    // The step lies between -0.25 and 0.25 and follows the clock, so the car sways both ways.
    const float step = wanderStep * static_cast<float>(std::sin(Time::Now()));
    randomMover = tween::LocalMove(transform, transform->LocalPosition() + worldForward * step, wanderSeconds);
}

void Movement::SetInitialPos(Vec3 position) {
    initialPos = position;
    // Killed first, or a running move would carry the car off the position set next.
    KillAll();
    transform->SetLocalPosition(position);
}

void Movement::KillAll() {
    tween::Kill(transform);
}

}  // namespace tarnline
