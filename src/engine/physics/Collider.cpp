/*
 * Colliders keep their shape in the object's own space and work out a world-space form when asked.
 * They are in the shared ColliderSet only while enabled. The setters compute nothing and only
 * raise `shapeRevision`, which a ColliderVolume records when it recomputes, so a new setter that
 * affects the shape has to call Reshape too.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Service.h"

namespace engine {

CONTENT_TYPE(BoxCollider);
CONTENT_TYPE(SphereCollider);

void Collider::Describe(Fields& fields) {
    fields("center", center)("trigger", trigger);
}

void Collider::SetTrigger(bool value) {
    trigger = value;
    Reshape();
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    Reshape();
}

Handle<Rigidbody> Collider::Body() const {
    return GetComponentInParent<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    return Placed().WorldBounds();
}

PlacedForm Collider::Placed() const {
    // A mirrored object has a negative scale, and the absolute value keeps the form's extents from
    // turning negative.
    return {FormAt(glm::abs(transform->WorldScale())), transform->TransformPoint(center), transform->Rotation()};
}

void Collider::OnEnable() {
    Service<ColliderSet>().Add(*this);
}

void Collider::OnDisable() {
    Service<ColliderSet>().Remove(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Reshape();
}

ColliderForm BoxCollider::FormAt(Vec3 worldScale) const {
    // Half extents: a size of (2, -4, 1) at scale 1 gives (1, 2, 0.5).
    return {glm::abs(size) * worldScale / 2.0f};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

ColliderForm SphereCollider::FormAt(Vec3 worldScale) const {
    // The radius is what marks a sphere, so the extents stay 0. A radius of 0.5 under a scale of
    // (1, 3, 2) gives 1.5.
    return {Vec3(0), std::abs(radius) * std::max({worldScale.x, worldScale.y, worldScale.z})};
}

}  // namespace engine
