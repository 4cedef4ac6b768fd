#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Swings the drift car out and back, and lets it wander while it is out.
class Movement {
public:
    /// The car rests where it stands now.
    explicit Movement(Handle<Transform> car) : transform(car), initialPos(car->LocalPosition()) {}

    // Each runs `action` after `invokeTime`, in place of the one that still waits. The action may outlive the car.
    void Drift(Vec3 target, float t, std::function<void()> action, float invokeTime);
    void StopDrift(Vec3 target, float t, std::function<void()> action, float invokeTime);

    /// Call it throughout a hold: it takes the next step of the wander when the last is done.
    void CustomDrift();
    void SetInitialPos(Vec3 position);
    void KillAll();

private:
    void TurnTo(Vec3 target, float t, std::function<void()> action, float invokeTime);

    Handle<Transform> transform;
    Vec3 initialPos;
    Tween driftTween;
    Tween randomMover;
    /// The drift pose has been reached.
    bool customDriftOn = false;
};

}  // namespace tarnline
