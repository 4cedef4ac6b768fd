#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// What a distance past either end of a path means.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

/// A chain of cubic Bezier curves, walked by distance.
class BezierPath {
public:
    BezierPath() = default;
    /// An anchor, then for each curve two controls and the next anchor. Points left over are ignored.
    explicit BezierPath(const std::vector<Vec3>& points);

    float Length() const { return samples.back().distance; }
    Vec3 PointAt(float distance, EndOfPathInstruction end) const { return At(distance, end).point; }
    /// Of unit length, and along the path's own way also where `Reverse` walks it backwards.
    Vec3 DirectionAt(float distance, EndOfPathInstruction end) const { return At(distance, end).direction; }

private:
    struct Sample {
        float distance = 0;
        Vec3 point;
        Vec3 direction = worldForward;
    };

    Sample At(float distance, EndOfPathInstruction end) const;

    /// Never empty.
    std::vector<Sample> samples{1};
};

}  // namespace engine
