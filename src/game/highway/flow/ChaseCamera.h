#pragma once

#include "game/Prelude.h"

namespace tarnline::highway {

/// Keeps the camera behind and above the player's car, and lets a wreck tumble away from it.
class ChaseCamera : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the car, in world units.
    Vec3 offset{0, 5.5f, -9};
    /// How far ahead of the car the camera looks.
    float lookAhead = 12;
    /// Of the car's sideways moves, the share that the camera follows: the road stays put and the car moves on it.
    float sideShare = 0.45f;
    /// Per second; higher is stiffer.
    float stiffness = 8;

private:
    void OnEnable() override;
    void LateUpdate() override;

    Handle<Transform> target;
};

}  // namespace tarnline::highway
