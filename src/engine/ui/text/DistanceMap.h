#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A straight piece of a closed outline.
struct Edge {
    Vec2 from;
    Vec2 to;
};

/// How far each texel's centre lies from an outline: 0.5 on it, 1 at `spread` inside, 0 at `spread` outside.
struct DistanceMap {
    /// The map reaches `spread` beyond the edges, of which there must be some.
    DistanceMap(std::span<const Edge> edges, float spread);

    /// The bottom left corner, in the outline's space, whose unit is a texel.
    IVec2 origin;
    IVec2 size;
    /// Rows from the top.
    std::vector<uint8_t> levels;
};

}  // namespace engine
