/*
 * Turns forces into changes of velocity, and keeps the collider set and the simulation informed of
 * which bodies are enabled. An explosion becomes a force at a point, which becomes a straight push
 * and a turning one. The straight push changes the velocity at once, while the turning one gathers
 * in `angularImpulse` for the simulation.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Time.h"

namespace engine {

CONTENT_TYPE(Rigidbody);

void Rigidbody::Describe(Fields& fields) {
    fields("kinematic", isKinematic)("gravity", useGravity)("freezeRotation", freezeRotation)("mass", mass);
    fields("drag", drag)("angularDrag", angularDrag)("friction", friction)("bounce", bounce);
    fields.Check(mass > 0, "mass must be above 0");
}

void Rigidbody::OnEnable() {
    // Volumes remember their body, so they must look again whenever one comes or goes.
    Service<ColliderSet>().Reattach(*transform);
    Service<Simulation>().Add(*this);
}

void Rigidbody::OnDisable() {
    Service<ColliderSet>().Reattach(*transform);
    Service<Simulation>().Remove(*this);
}

// With a step of 0.02 and a mass of 5, a force of 10 gives 0.2, and an acceleration of 10 gives 1.
// `AddForce` divides by the mass again, which leaves the acceleration's change of velocity at 0.2.
Vec3 Rigidbody::ImpulseOf(Vec3 force, ForceMode mode) const {
    const bool lastsAStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    return force * (lastsAStep ? Time::fixedDelta : 1) * (ignoresMass ? mass : 1);
}

Bounds Rigidbody::SolidBounds() const {
    Bounds bounds;
    for (ColliderVolume& volume : Service<ColliderSet>().volumes) {
        volume.Refresh();
        if (volume.trigger || volume.body.Get() != this) continue;
        bounds.Include(volume.bounds.min);
        bounds.Include(volume.bounds.max);
    }
    // Without solid colliders the bounds shrink to a point, so callers still get a usable centre.
    if (bounds.IsEmpty()) bounds.Include(transform->Position());
    return bounds;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!isKinematic) velocity += ImpulseOf(force, mode) / mass;
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    if (isKinematic) return;
    AddForce(force, mode);
    angularImpulse += glm::cross(position - SolidBounds().Center(), ImpulseOf(force, mode));
}

void Rigidbody::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    // It strikes the nearest point, which is what sets things tumbling.
    const Bounds bounds = SolidBounds();
    // An origin inside the bounds is its own nearest point, so the distance is 0 and the force is
    // at full strength.
    const Vec3 struck = glm::clamp(origin, bounds.min, bounds.max);
    const float strength = force * (1 - InverseLerp(0, radius, glm::distance(origin, struck)));
    AddForceAtPosition(Normalized(bounds.Center() - origin + worldUp * lift) * strength, struck, mode);
}

}  // namespace engine
