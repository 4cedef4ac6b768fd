#pragma once

#include <array>

#include "engine/math/Math.h"

namespace engine {

/// Where a camera stands for one picture, and what it can see.
struct View {
    Vec3 position;
    Vec3 right = worldRight;
    Vec3 up = worldUp;
    Vec3 forward = worldForward;
    Mat4 worldToClip{1};

    /// How far ahead of the camera a point is.
    float Depth(Vec3 point) const { return glm::dot(point - position, forward); }
};

/// The six planes around a view.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May answer yes for a box that only comes near a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
