/*
 * Caches where each enabled collider is in the world and what moved since the last step. Refresh
 * gathers the changes before a step, and EndStep makes the present placement the starting point of
 * the next. Reattach and Teleport only mark volumes, whose values are renewed later.
 */
#include "engine/physics/ColliderSet.h"

namespace engine {

void ColliderVolume::Recompute() {
    Transform& transform = *collider->transform;
    // Finding the body means searching up the hierarchy, so it is repeated only when the parent or
    // root differs or the volume was marked.
    if (stale || parent != transform.Parent().Get() || root != &transform.Root()) {
        parent = transform.Parent().Get();
        root = &transform.Root();
        body = collider->Body();
    }
    poseRevision = transform.Revision();
    shapeRevision = collider->shapeRevision;
    stale = false;
    changed = true;

    trigger = collider->IsTrigger();
    placed = collider->Placed();
    // A teleport has no path, so nothing between the old and the new place counts as swept.
    if (jumps) before = placed;
    bounds = swept = placed.WorldBounds();
    // Adds the box moved back to where it began: bounds of 3 to 4 on x after a motion of 3 give a
    // sweep of 0 to 4.
    swept.Include(bounds.min - Motion());
    swept.Include(bounds.max - Motion());
}

void ColliderSet::Add(Collider& collider) {
    // Serials only rise and go on at the end, which keeps `volumes` sorted for the binary search
    // in Find.
    volumes.emplace_back(collider, ++lastSerial);
}

void ColliderSet::Remove(const Collider& collider) {
    lostSolid |= !collider.IsTrigger();
    std::erase_if(volumes, [&](const ColliderVolume& volume) { return volume.collider == &collider; });
}

void ColliderSet::Reattach(Transform& root) {
    for (ColliderVolume& volume : volumes) {
        volume.stale = volume.stale || volume.collider->transform->IsChildOf(&root);
    }
}

void ColliderSet::Teleport(Transform& root) {
    for (ColliderVolume& volume : volumes) {
        if (volume.collider->transform->IsChildOf(&root)) volume.stale = volume.jumps = true;
    }
}

void ColliderSet::Refresh() {
    changed = false;
    for (ColliderVolume& volume : volumes) {
        volume.Refresh();
        changed |= volume.changed;
    }
}

void ColliderSet::EndStep() {
    for (ColliderVolume& volume : volumes) {
        // A volume that did not change already has `before` equal to `placed`, so it can be passed
        // over.
        if (!std::exchange(volume.changed, false)) continue;
        volume.before = volume.placed;
        volume.swept = volume.bounds;
        volume.jumps = false;
    }
}

const ColliderVolume* ColliderSet::Find(uint64_t serial) const {
    const auto found = std::ranges::lower_bound(volumes, serial, {}, &ColliderVolume::serial);
    // The search gives the first serial not below the one sought, so a removed collider would
    // yield its successor without the second test.
    return found != volumes.end() && found->serial == serial ? &*found : nullptr;
}

}  // namespace engine
