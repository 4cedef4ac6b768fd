#pragma once

#include <optional>
#include <string>

#include "engine/tween/Animator.h"

namespace engine {

/// Tells the animator on its object how fast that object goes over the ground, in units a second, so that its
/// states can follow the gait: a stand when still, a walk that quickens with the feet, a run.
class SpeedParameter : public Component {
public:
    void Describe(Fields& fields) override;

    /// Smoothed, in units a second.
    float Speed() const { return speed; }

private:
    void Awake() override;
    void OnEnable() override { last.reset(); }
    /// After everything that moves it has moved.
    void LateUpdate() override;

    std::string parameter = "Speed";
    /// Seconds in which the speed goes most of the way to a new pace; it would flicker with every uneven frame.
    float smoothing = 0.1f;
    /// Units a second. A faster move is a jump to a new place, such as a restart, and leaves the speed as it was.
    float teleport = 50;

    Handle<Animator> animator;
    std::optional<Vec3> last;
    float speed = 0;
};

}  // namespace engine
