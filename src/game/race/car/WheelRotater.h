#pragma once

#include "game/Prelude.h"
#include "game/race/car/Axis.h"

namespace tarnline {

/// Spins a car's four wheels. A motorcycle leaves one of each pair empty.
class WheelRotater : public Component {
public:
    void Describe(Fields& fields) override;

    // Each call turns the wheels by `speed` degrees.
    void RotateUpdate(float speed);
    void SkidUpdateRear(float speed);
    void SkidUpdateFront(float speed);

    /// Three even turns in `time` seconds.
    void RotateForward(float time, Ease easing = Ease::Linear);
    /// One turn in `time` seconds, without end.
    void RotateWheel(Handle<Transform> wheel, float time, Ease easing) const;
    void StopWheels();
    void StopInvoker() { StopWheels(); }
    static void Rotate30Left(Handle<Transform> wheel, float angle, float time, int direction, Ease easing);

    Handle<Transform> FR, FL, RR, RL;
    /// The ride height, for the highway.
    float carHeight = 0;

private:
    Axis rotateAxis = Axis::X;
};

namespace car {

/// Turns wheels about an axis of the world, each through its own centre.
struct WheelRotater {
    std::vector<Handle<Transform>> wheels;
    Vec3 rotateAxis;

    void RotateWheels(float speed, float deltaTime) const;
};

}  // namespace car
}  // namespace tarnline
