/*
 * Takes the six planes of a view from its matrix and tests boxes against them.
 */
#include "engine/render/View.h"

namespace engine {

Frustum::Frustum(const Mat4& worldToClip) {
    // GLM stores columns, so the transpose gives access to rows. In clip space, -w <= x <= w
    // becomes the planes w + x and w - x.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 reach = bounds.Size() * 0.5f;
    // A box is outside once its corner furthest along a plane's normal is behind that plane. Only
    // the sign counts, so the planes need no normalising.
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0; });
}

}  // namespace engine
