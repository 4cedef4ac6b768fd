#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode {
    /// Acts for one physics step.
    Force,
    /// The same, whatever the mass.
    Acceleration,
    Impulse,
    VelocityChange,
};

/// Makes one thing of the colliders on and below its object, and hears their contacts. Unless it is kinematic it is
/// simulated. Its transform may be set at any time, and is also the way to move a kinematic one.
class Rigidbody : public Component {
public:
    void Describe(Fields& fields) override;

    // A kinematic body ignores these. Vectors are in world space.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing at `radius`. `lift` lowers the origin, to throw things upwards.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    /// A simulated body that has come to rest costs nothing until it is disturbed.
    bool IsSleeping() const { return sleeping; }

    /// A body that turns kinematic loses its velocities.
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
    float mass = 1;
    /// The share of the velocity that is lost in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.6f;
    /// From 0 to 1.
    float bounce = 0;

    Vec3 velocity;
    /// In radians a second.
    Vec3 angularVelocity;

private:
    friend class SimulatedBody;

    void OnEnable() override;
    void OnDisable() override;
    Vec3 ImpulseOf(Vec3 force, ForceMode mode) const;
    Bounds SolidBounds() const;

    /// What forces have added since the last step; only the simulation knows the inertia.
    Vec3 angularImpulse;
    bool sleeping = false;
};

}  // namespace engine
