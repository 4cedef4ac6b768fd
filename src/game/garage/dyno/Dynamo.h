#pragma once

#include "game/Prelude.h"
#include "game/race/car/Axis.h"

namespace tarnline {

struct InputEventArgs;

struct DynamoFields {
    std::vector<Handle<Transform>> rotateParts;
    /// About `Y`, nothing turns.
    Axis axis = Axis::X;
    Space rotationSpace = Space::Local;
    float speed = 0;
    /// `axis` as a unit vector, once the bench is built.
    Vec3 rotateAxis;

    void Describe(Fields& fields);
};

/// Turns rollers or tyres for one frame. They share `angles`, which advance once for each part: so the more parts
/// there are, the faster they all turn.
void RotateCylinders(const std::vector<Handle<Transform>>& parts, Vec3& angles, Axis axis, float speed, Space space);

/// The share of the remaining stamina that the rollers need to reach full speed: less when stamina leads power.
float CalculateMaxSpeedReachTime(int staminaLevel, int powerLevel);

/// The dynamometer's rollers, which run up while the player holds the screen and run down afterwards.
class Dynamo {
public:
    /// `host` owns this, and its listeners and tweens.
    Dynamo(Component& host, DynamoFields fields);

    /// Listens until the host is disabled.
    void EventSubscriber(bool tireBoostRuns);
    void Update(float fullStamina, float staminaLeft);
    /// The speed at the end of the run-up.
    void SetSpeed(float speed) { _fields.speed = speed; }

    Event<> OnMouseDown;
    Event<> OnMouseUp;
    float Speed = 0;

private:
    void HandleInput(const InputEventArgs& input);
    void RampTo(float multiplier, float seconds);

    Component& host;
    DynamoFields _fields;
    Vec3 _rotateVec;
    float _speedMultiplier = 0;
    Tween _speedTween;
    float _staminaTimer = 0;
    float _staminaCurrentValue = 0;
    bool _staminaRewarded = false;
};

}  // namespace tarnline
