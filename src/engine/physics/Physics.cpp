/*
 * Answers ray and sphere queries over the shared collider volumes, and runs the fixed step that
 * ends in calls to component handlers. A step refreshes the volumes, simulates, refreshes again if
 * bodies moved, tracks triggers and closes the step. Only then does it call game code, so handlers
 * run after the engine has finished its own passes. Queries refresh each volume they consider just
 * before testing it, and so do not depend on the last step.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Simulation.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Distances from the ray's origin. It is empty once `from` exceeds `to`.
struct Stretch {
    float from;
    float to;
};

/// The part of a ray's stretch that lies within the bounds.
std::optional<Stretch> Clip(const Ray& ray, Stretch stretch, const Bounds& bounds) {
    // Each axis narrows the stretch to where the ray is between two faces. From x = 0 along +x, a
    // box from 4 to 6 cuts 0..10 down to 4..6.
    for (int axis = 0; axis < 3; ++axis) {
        const float low = bounds.min[axis] - ray.origin[axis];
        const float high = bounds.max[axis] - ray.origin[axis];
        const float pace = ray.direction[axis];
        // Along this axis the ray never moves, and dividing would fail. It is between the faces
        // for its whole length or not at all, and lying exactly on a face counts as between.
        if (pace == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        // A negative pace reaches the high face first, so min and max put the two distances in
        // order.
        stretch.from = std::max(stretch.from, std::min(low / pace, high / pace));
        stretch.to = std::min(stretch.to, std::max(low / pace, high / pace));
    }
    return stretch.from <= stretch.to ? std::optional(stretch) : std::nullopt;
}

/// An earlier handler of the same step may have put an end to either.
bool AreEnabled(Handle<Collider> first, Handle<Collider> second) {
    return first && second && first->IsActiveAndEnabled() && second->IsActiveAndEnabled();
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    const Ray ray{origin, Normalized(direction)};
    if (ray.direction == Vec3(0)) return std::nullopt;

    std::optional<RaycastHit> nearest;
    for (ColliderVolume& volume : Service<ColliderSet>().volumes) {
        if (!mask.Contains(volume.collider->gameObject->layer)) continue;
        volume.Refresh();
        const std::optional<Stretch> within = Clip(ray, {0, maxDistance}, volume.bounds);
        if (!within) continue;

        // Only the stretch near the collider is swept, so that a long ray is as exact as a short one.
        constexpr float runUp = 1;
        // A sweep that starts in overlap has fraction 0 and is dropped below, so it has to start
        // ahead of the collider. For a stretch of 4..6 it starts at 3 and is 4 long, and a touch
        // at fraction 0.25 is at distance 4. The start is held at 0, so a collider around the
        // origin still overlaps and is ignored.
        const float from = std::max(within->from - runUp, 0.0f);
        const float length = within->to + runUp - from;
        const auto hit = Sweep({.position = origin + ray.direction * from}, ray.direction * length, volume.placed);
        if (!hit || hit->fraction == 0) continue;

        const float distance = from + length * hit->fraction;
        // The sweep runs past the end of the stretch, so it can find a touch beyond the limit.
        if (distance > maxDistance) continue;
        // From here on, farther volumes are clipped away or rejected, which is why the last hit
        // kept is the nearest.
        maxDistance = distance;
        nearest = {volume.collider, origin + ray.direction * distance, hit->normal, distance};
    }
    return nearest;
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    std::vector<Handle<Collider>> found;
    OverlapSphere(center, radius, mask, found);
    return found;
}

void Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Handle<Collider>>& found) {
    found.clear();
    const PlacedForm sphere{.form = {.radius = radius}, .position = center};
    const Bounds bounds = sphere.WorldBounds();
    for (ColliderVolume& volume : Service<ColliderSet>().volumes) {
        if (!mask.Contains(volume.collider->gameObject->layer)) continue;
        volume.Refresh();
        // The bounds are a cheap filter ahead of the exact test, which searches for a gap along
        // several directions.
        if (Overlap(bounds, volume.bounds) && Overlap(sphere, volume.placed)) found.emplace_back(volume.collider);
    }
}

void Physics::Teleport(Handle<Transform> root) {
    Service<ColliderSet>().Teleport(*root);
}

void Physics::Teleport(Handle<Transform> root, Vec3 position) {
    root->SetPosition(position);
    Teleport(root);
}

template <class Hook>
void Physics::Tell(Handle<Collider> collider, Handle<Collider> other, const char* hookName, const Hook& hook) {
    // The pair is checked once before both sides are told, so the first side's handlers may have
    // ended this collider.
    if (!collider) return;
    // The count is taken before the first handler runs, so the loop does not go on into components
    // appended by one. It stops as soon as `other` is gone.
    const auto tell = [&](const GameObject& object) {
        // By index, since a handler may add components.
        for (size_t i = 0, count = object.Components().size(); i < count && other; ++i) {
            Component& component = *object.Components()[i];
            if (component.IsActiveAndEnabled()) Guarded(&component, hookName, [&] { hook(component, *other); });
        }
    };
    const Handle<Rigidbody> body = collider->Body();
    const GameObject& object = *collider->gameObject;
    tell(object);
    // A body on the collider's own object has just been told, and would otherwise hear the same
    // contact twice.
    if (body && body->gameObject != &object) tell(*body->gameObject);
}

void Physics::Step() {
    ColliderSet& colliders = Service<ColliderSet>();
    Simulation& simulation = Service<Simulation>();
    TriggerTracker& triggers = Service<TriggerTracker>();

    colliders.Refresh();
    const bool simulated = simulation.Step(colliders);
    // Cleared only after the simulation's step, as it stands for what was removed since the step
    // before.
    colliders.lostSolid = false;
    // The tracker still holds the crossings of the last step it tracked. Leaving here keeps them
    // from being told again.
    if (!colliders.changed && !simulated) return;
    // The simulation has posed transforms, and the tracker must see the volumes where they are
    // now.
    if (simulated) colliders.Refresh();
    triggers.Track(colliders);
    colliders.EndStep();

    const auto tellBoth = [](const auto& crossings, const char* hookName, void (Component::*method)(Collider&)) {
        const auto hook = [method](Component& component, Collider& other) { (component.*method)(other); };
        for (const TriggerTracker::Crossing& crossing : crossings) {
            if (!AreEnabled(crossing.first, crossing.second)) continue;
            Tell(crossing.first, crossing.second, hookName, hook);
            Tell(crossing.second, crossing.first, hookName, hook);
        }
    };
    // Entries come before exits, so that something which passed right through in one step is heard
    // to enter before it leaves.
    tellBoth(triggers.entries, "OnTriggerEnter", &Component::OnTriggerEnter);
    tellBoth(triggers.exits, "OnTriggerExit", &Component::OnTriggerExit);

    const auto tellImpact = [](Handle<Collider> collider, const Collision& collision) {
        Tell(collider, collision.other, "OnCollisionEnter",
             [&](Component& component, Collider&) { component.OnCollisionEnter(collision); });
    };
    for (const Simulation::Impact& impact : simulation.impacts) {
        if (!AreEnabled(impact.first, impact.second)) continue;
        tellImpact(impact.first, {impact.second, impact.point, impact.normal});
        // The normal points away from the second collider. It is turned round here so that each
        // side gets one that points from the other towards itself.
        tellImpact(impact.second, {impact.first, impact.point, -impact.normal});
    }
}

void Physics::Interpolate() {
    // Rounding steps per second removes the error of dividing by `fixedDelta`. With a `fixedDelta`
    // of 0.02, a time of 1.03 is 51.5 steps, which shows the bodies half way. The tolerance lifts
    // a time just short of a step over the boundary, where the fraction would otherwise be almost
    // 1.
    const double steps = (Time::Now() + Time::tolerance) * std::round(1 / Time::fixedDelta);
    Service<Simulation>().Show(static_cast<float>(steps - std::floor(steps)));
}

}  // namespace engine
