#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct RaycastHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Rays, overlaps and contacts. Queries see the colliders where they are now, triggers included.
class Physics {
public:
    static constexpr Vec3 gravity{0, -9.81f, 0};

    /// The nearest hit. A collider that the ray starts in is ignored.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = infinity,
                                             LayerMask mask = LayerMask::All());

    /// In the order in which they were enabled.
    static std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All());
    /// Refills a list that the caller keeps, and so allocates nothing.
    static void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Handle<Collider>>& found);

    /// Whatever the colliders on and below `root` have moved by the next step is a jump: they enter nothing on the way.
    static void Teleport(Handle<Transform> root);
    static void Teleport(Handle<Transform> root, Vec3 position);

private:
    friend class Engine;

    static void Step();
    /// Shows simulated bodies between their last two steps, since frames and steps do not keep time.
    static void Interpolate();

    template <class Hook>
    static void Tell(Handle<Collider> collider, Handle<Collider> other, const char* hookName, const Hook& hook);
};

}  // namespace engine
