#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/highway/car/Vehicle.h"

namespace tarnline::highway {

class TrafficCarPooler;

/// On a traffic car's model: which car it is.
class TrafficCarGraphic : public Component {
public:
    void Describe(Fields& fields) override;

    /// The car's id and pool key.
    int ID = 0;
    /// Read by nothing.
    float bodyDistance = 0;
};

/// Where an ordinary traffic car stands in a block: the car's box is 2.25 wide, 1.9 high and 5 long, 0.51 up and
/// reaching back from the point.
class TrafficCarSlot : public Component {
public:
    static constexpr Vec3 boxSize{2.25f, 1.9f, 5};
    static constexpr Vec3 boxCentre{0, 0.51f, -2.4f};
    void Describe(Fields&) override {}
};

/// The same for a lorry or a coach, 12 long.
class TrafficCarSlotLong : public Component {
public:
    static constexpr Vec3 boxSize{2.25f, 1.9f, 12};
    static constexpr Vec3 boxCentre{0, 0.51f, -6.8f};
    void Describe(Fields&) override {}
};

/// Carries a block's cars slowly forward.
class TrafficCarsMovement : public Component {
public:
    void Describe(Fields& fields) override;

    /// One step: the last move ends where it stands, and the mover glides on by its speed over one fixed step.
    void InnerUpdate();

    float Speed = 0;
    /// Read by nothing.
    float defaultSpeed = 54;
    Tween forwardTween;

private:
    void Start() override;
};

/// The vehicle of a traffic car. Its block carries it; only contacts push it.
class TrafficVehicle : public Vehicle {
public:
    void ZTUpdate() override {}
    void Crash(Handle<Transform> other) override;
    void StaticObstacle(float newPos, float time) override;
    void ForwardAnim(float z, float time);
    /// Read by nothing: back to no rotation and onto the road.
    void ResetTrafficCar();

    Tween forwardTween;
    Tween horizontalTween;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarnline::highway
