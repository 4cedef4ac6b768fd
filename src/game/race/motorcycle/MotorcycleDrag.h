#pragma once

#include "game/Prelude.h"
#include "game/race/car/Axis.h"

namespace tarnline {

/// The motorcycle's start: the rider crouches at the line, and at "GO!" the front rises in three surges, hangs, and
/// comes down as the bike settles into its run. It only animates; the race's sums are the drag model's.
class MotorcycleDrag : public Component {
public:
    void Describe(Fields& fields) override;

    void AnimInvoker();

private:
    void OnEnable() override;

    void EventManager_OnDragSetup();
    void EventManager_OnDragStarted();
    void EventManager_OnShiftUp() {}

    Tween Pitch(float degrees, float seconds) const;

    Handle<Animator> animator;
    /// Turns about the rear axle.
    Handle<Transform> motor;
    /// Degrees, at the top of the wheelie; its sign picks which way is up.
    float maxEuler = 0;
    Axis motorVerticalAxis = Axis::X;
};

}  // namespace tarnline
