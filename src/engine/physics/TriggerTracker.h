#pragma once

#include <vector>

#include "engine/physics/ColliderSet.h"

namespace engine {

/// Knows what is inside which trigger.
class TriggerTracker {
public:
    /// The serials of two volumes, the lower first.
    using Pair = std::pair<uint64_t, uint64_t>;

    struct Crossing {
        /// The share of the step that lay before it.
        float moment;
        Pair pair;
        Handle<Collider> first;
        Handle<Collider> second;
    };

    /// Finds the crossings of one step.
    void Track(const ColliderSet& colliders);

    /// In crossing order. What passed right through is among the exits too.
    std::vector<Crossing> entries;
    std::vector<Crossing> exits;

private:
    void TestEntry(const ColliderVolume& first, const ColliderVolume& second);
    bool HasParted(Pair pair, const ColliderSet& colliders);

    /// Sorted.
    std::vector<Pair> touching;
};

}  // namespace engine
