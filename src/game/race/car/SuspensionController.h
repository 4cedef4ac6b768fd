#pragma once

#include "game/Prelude.h"
#include "game/race/car/Axis.h"

namespace tarnline {

/// Pitches and rolls a car's body by tweens, as if it had springs.
class SuspensionController : public Component {
public:
    void Describe(Fields& fields) override;

    // Half of `time` to squat or dive, and with `isRealign` the other half to come level.
    void OnLaunch(float time, bool isRealign);
    void OnBrake(float time, bool isRealign);
    void VerticalRealign(float time);

    void ShiftUpAnimation() { Nod(shiftUpRotation); }
    void ShiftDownAnimation() { Nod(shiftDownRotation); }

    /// `normValue` runs from 0 to 1 over the range of the roll. `time` counts physics steps.
    void DORotateHorizontal(float normValue, float time);
    /// From -1, a full dive, to 1, a full squat.
    void DORotateVertical(float normValue);
    void SetHorizontalBound(float min, float max) { suspensionBounds = {min, max}; }

    /// The body, which pitches.
    Handle<Transform> chasis;
    /// What rolls.
    Handle<Transform> skeleton;

private:
    void Pitch(float normValue, float seconds, std::optional<float> realignSeconds);
    void Nod(Vec3 rotation);

    Axis suspensionAxisVertical = Axis::Z;
    Axis suspensionAxisHorizontal = Axis::Z;
    // The least and the most, in degrees.
    Vec2 suspensionBounds{-7, 7};
    Vec2 suspensionBoundsVert{-6, 6};
    Vec3 shiftUpRotation{1.5f, 0, 0};
    Vec3 shiftDownRotation{-1.5f, 0, 0};
};

}  // namespace tarnline
