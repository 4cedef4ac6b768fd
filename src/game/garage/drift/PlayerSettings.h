#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// How one league's car drifts. Speeds are degrees a second of the pivot's turn, and times are seconds.
class PlayerSettings : public Asset {
public:
    /// Those of the current league. Empty while there is no league, or it has none.
    static Handle<PlayerSettings> Current();

    void Describe(Fields& fields) override;

    /// With what the current league's tunings add.
    float RegenerationRatio() const;

    float idleRotateSpeed = 0;
    /// Before the power level and the tunings.
    float minDriftRotateSpeed = 0;
    /// The cap, and the speed of the boost and of the formula car.
    float maxDriftRotateSpeed = 0;

    float defaultCarDriftDuration = 0;
    /// Seconds of stamina won back in a second. For fatigue it is the time of a full recovery instead.
    float regenerationRatio = 0;

    /// The car's local Euler angles in a drift.
    Vec3 driftRotation;
    /// The time to swing out. On the dynamometer it is the base stamina instead.
    float driftRotateDuration = 0;
    float driftStopDuration = 0;
    /// How long smoke and marks lag behind a press, and behind a release.
    float vfxStartTime = 0;
    float vfxStopTime = 0;

    /// One turn of a wheel.
    float idleWheelRotateAroundDuration = 0;
    float driftWheelRotateAroundDuration = 0;
    /// The flick into the bend, and the counter-steer that follows it.
    float wheelRightRotateDuration = 0;
    float wheelLeftRotateDuration = 0;

    /// From a press to the first payout.
    float moneyCollectStartInterval = 0.5f;
    /// Payouts in one lap.
    int moneyCollectCount = 0;

    Vec3 f1DriftPosition;
    float dynoSpeed = 0;
};

}  // namespace tarnline
