/*
 * Turns a path position into a world point on a Catmull-Rom curve through the waypoints, which
 * count as world points if there is no parent.
 */
#include "engine/render/rig/CameraDolly.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/assets/Fields.h"

namespace engine {

CONTENT_TYPE(CameraDolly);

void CameraDolly::Describe(Fields& fields) {
    fields("waypoints", waypoints)("pathPosition", pathPosition);
    fields.Check(waypoints.size() >= 2, "needs at least two waypoints");
}

Vec3 CameraDolly::Position() const {
    if (waypoints.empty()) return transform->Position();
    const int last = static_cast<int>(waypoints.size()) - 1;
    const float along = std::clamp(pathPosition, 0.0f, static_cast<float>(last));
    const int leg = SaturatingCast(along);
    // With four waypoints, 1.5 gives leg 1 and a point halfway between waypoints 1 and 2. Clamping
    // repeats an end point where a neighbour would lie outside the list.
    const auto point = [&](int step) { return waypoints[std::clamp(leg + step, 0, last)]; };
    const Vec3 local = glm::catmullRom(point(-1), point(0), point(1), point(2), along - static_cast<float>(leg));
    const Handle<Transform> parent = transform->Parent();
    return parent ? parent->TransformPoint(local) : local;
}

}  // namespace engine
