#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Where an enabled collider is, and where it was at the last step.
class ColliderVolume {
public:
    ColliderVolume(Collider& collider, uint64_t serial) : collider(&collider), serial(serial) {}

    /// Catches up with the collider and its transform.
    void Refresh() {
        if (stale || poseRevision != collider->transform->Revision() || shapeRevision != collider->shapeRevision) {
            Recompute();
        }
    }

    Vec3 Motion() const { return placed.position - before.position; }
    /// Solid, and part of a body that is not kinematic.
    bool IsSimulated() const { return !trigger && body && body->IsActiveAndEnabled() && !body->isKinematic; }

    Collider* collider;
    /// Rises with each collider that is enabled.
    uint64_t serial;
    Handle<Rigidbody> body;
    PlacedForm placed;
    PlacedForm before;
    Bounds bounds;
    /// Around all of its way since the last step.
    Bounds swept;
    bool trigger = false;
    /// In any way, since the last step.
    bool changed = true;

private:
    friend class ColliderSet;

    void Recompute();

    uint32_t poseRevision = 0;
    uint32_t shapeRevision = 0;
    /// While these stay, so does the body: looking for it is too slow for every move.
    const Transform* parent = nullptr;
    const Transform* root = nullptr;
    bool stale = true;
    bool jumps = true;
};

/// All enabled colliders, in the order in which they were enabled.
class ColliderSet {
public:
    void Add(Collider& collider);
    void Remove(const Collider& collider);
    /// The colliders on and below `root` look for their body again.
    void Reattach(Transform& root);
    void Teleport(Transform& root);

    void Refresh();
    void EndStep();

    /// Null once that collider is disabled.
    const ColliderVolume* Find(uint64_t serial) const;

    /// Never keep a pointer into it across game code.
    std::vector<ColliderVolume> volumes;
    /// Whether the last `Refresh` found any volume changed.
    bool changed = false;
    /// A solid collider has gone since the last step, and something may have lain on it.
    bool lostSolid = false;

private:
    uint64_t lastSerial = 0;
};

}  // namespace engine
