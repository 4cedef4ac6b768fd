#pragma once

#include "engine/physics/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

/// A volume that follows its object. A trigger reports what enters it; a solid one stops simulated bodies.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    /// The nearest rigid body on this object or above it.
    Handle<Rigidbody> Body() const;
    Bounds WorldBounds() const;

protected:
    void Reshape() { ++shapeRevision; }

private:
    friend class ColliderVolume;

    PlacedForm Placed() const;
    virtual ColliderForm FormAt(Vec3 worldScale) const = 0;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 center;
    uint32_t shapeRevision = 0;
    bool trigger = false;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    ColliderForm FormAt(Vec3 worldScale) const override;

    Vec3 size{1};
};

/// Under an uneven scale it takes the largest.
class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    ColliderForm FormAt(Vec3 worldScale) const override;

    float radius = 0.5f;
};

/// The first touch of two solid colliders, of which at least one is simulated.
struct Collision {
    Handle<Collider> other;
    Vec3 point;
    /// Away from the other.
    Vec3 normal;
};

}  // namespace engine
