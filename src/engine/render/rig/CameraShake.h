#pragma once

#include "engine/math/Curve.h"
#include "engine/render/rig/VirtualCamera.h"

namespace engine {

/// Adds a passing tremor to whatever the `CameraBrain` of its object films.
class CameraShake : public Component {
public:
    void Describe(Fields& fields) override;

    /// Replaces a shake that still runs. `speed` is in swings a second.
    void Shake(float seconds, float speed);
    Shot Shaken(Shot shot) const;

    /// The widest swing along the camera's axes, and of the field of view in degrees.
    Vec3 amplitude{0.3f, 0.3f, 0};
    float fieldOfViewAmplitude = 1.5f;
    /// The strength over the shake's time, from 0 to 1.
    Curve curve = Curve::Linear({{0, 0}, {0.05f, 1}, {1, 0}});

private:
    double startTime = 0;
    float duration = 0;
    float swingsPerSecond = 0;
};

}  // namespace engine
