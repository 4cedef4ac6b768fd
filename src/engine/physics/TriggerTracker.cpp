/*
 * Compares the collider volumes after a step with the pairs known to touch, and lists the entries
 * and exits. Candidates come from the swept bounds, so that fast colliders are not missed, and a
 * sweep then finds the moment of entry. New pairs join `touching` before the parted ones are
 * removed from it.
 */
#include "engine/physics/TriggerTracker.h"

namespace engine {
namespace {

bool CanTrigger(const ColliderVolume& a, const ColliderVolume& b) {
    // Two colliders without a body are not one thing, so the body must exist before it is
    // compared.
    const bool oneThing = a.collider->gameObject == b.collider->gameObject || (a.body && a.body == b.body);
    return (a.trigger || b.trigger) && !oneThing;
}

std::optional<float> MomentOfEntry(const ColliderVolume& a, const ColliderVolume& b) {
    // Seen from b, as it stands now.
    const Vec3 motion = a.Motion() - b.Motion();
    PlacedForm start = a.placed;
    start.position -= motion;
    const std::optional<SweepHit> hit = Sweep(start, motion, b.placed);
    // If a moved by 3 and b by 1 the same way, a is swept by 2 against a resting b. A fraction of
    // 0.5 then means that they met half way through the step.
    if (hit && hit->fraction > 0) return hit->fraction;

    // The sweep uses the newest rotations, with which the two may seem to overlap at the start though they did not.
    if (!Overlap(a.placed, b.placed)) return std::nullopt;
    // Overlap at the start counts as entry at once. If the sweep found nothing but they overlap
    // now, the entry is put at the end.
    return hit ? 0.0f : 1.0f;
}

}  // namespace

void TriggerTracker::Track(const ColliderSet& colliders) {
    entries.clear();
    exits.clear();

    for (const ColliderVolume& a : colliders.volumes) {
        if (!a.changed) continue;
        for (const ColliderVolume& b : colliders.volumes) {
            if (!Overlap(a.swept, b.swept)) continue;
            // Two changed volumes meet twice here, and only the turn with the lower serial first
            // tests them. An unchanged b never takes the outer turn, so it is tested now, with the
            // pair put in order. A volume paired with itself passes neither condition.
            if (a.serial < b.serial) {
                TestEntry(a, b);
            } else if (!b.changed) {
                TestEntry(b, a);
            }
        }
    }
    // Equal moments fall back on the serials, which keeps the order repeatable.
    std::ranges::sort(entries, {}, [](const Crossing& entry) { return std::pair(entry.moment, entry.pair); });
    std::erase_if(touching, [&](Pair pair) { return HasParted(pair, colliders); });
}

void TriggerTracker::TestEntry(const ColliderVolume& first, const ColliderVolume& second) {
    if (!CanTrigger(first, second)) return;
    const Pair pair{first.serial, second.serial};
    const auto place = std::ranges::lower_bound(touching, pair);
    if (place != touching.end() && *place == pair) return;

    if (const std::optional<float> moment = MomentOfEntry(first, second)) {
        touching.insert(place, pair);
        entries.push_back({*moment, pair, first.collider, second.collider});
    }
}

bool TriggerTracker::HasParted(Pair pair, const ColliderSet& colliders) {
    const ColliderVolume* first = colliders.Find(pair.first);
    const ColliderVolume* second = colliders.Find(pair.second);
    // A pair that lost a collider, or can no longer trigger, is forgotten without an exit.
    if (!first || !second || !CanTrigger(*first, *second)) return true;
    if ((!first->changed && !second->changed) || Overlap(first->placed, second->placed)) return false;

    exits.push_back({1, pair, first->collider, second->collider});
    return true;
}

}  // namespace engine
