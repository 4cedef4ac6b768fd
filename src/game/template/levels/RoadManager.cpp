/*
 * Turns a distance along a Bezier path into a world-space point and rotation: the curve is
 * evaluated in the object's own space, then taken through its transform.
 */
#include "game/template/levels/RoadManager.h"

namespace tarnline::runner {

CONTENT_TYPE(RoadManager);
CONTENT_TYPE(PathCreator);

void PathCreator::Describe(Fields& fields) {
    fields("points", points);
    // Four points make one curve and seven make two; five or six fail the check.
    fields.Check(points.size() >= 4 && points.size() % 3 == 1,
                 "points are an anchor, then two controls and an anchor for each curve");
}

Vec3 PathCreator::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    return transform->TransformPoint(path.PointAt(distance, end));
}

Quat PathCreator::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    return LookRotation(transform->TransformDirection(path.DirectionAt(distance, end)));
}

}  // namespace tarnline::runner
