#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Lifts the front of a physical car in its two lowest gears.
class Lifter : public Component {
public:
    void Describe(Fields& fields) override;

    void Lift(int gear);
    void FirstLiftCompleted();
    void LiftCompleted();
    /// The body is free to nod.
    bool CanShift() const { return canShift && !angleTween.IsPlaying(); }
    void KillTweens();
    void RotateWheels();

private:
    void OnEnable() override;
    Tween Pose(Vec3 angles, float height, float seconds, Ease ease);

    Handle<Transform> liftTransform;
    std::array<Vec3, 2> liftPositions;
    std::array<Vec3, 2> liftAngles;
    std::vector<Handle<Transform>> wheels;
    Vec3 rotateVector;

    float rotateMultiplier = 0;
    Tween posTween;
    Tween angleTween;
    bool canShift = false;
};

}  // namespace tarnline
