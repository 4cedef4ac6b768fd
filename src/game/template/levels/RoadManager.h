#pragma once

#include "engine/math/BezierPath.h"
#include "game/Prelude.h"

namespace tarnline::runner {

using engine::EndOfPathInstruction;

/// Marks the object whose children hold a level's paths, in the order in which they are run.
class RoadManager : public Component {};

/// A path in its object's space. Keep that object unscaled: distances are the path's own.
class PathCreator : public Component {
public:
    void Describe(Fields& fields) override;

    float Length() const { return path.Length(); }
    Vec3 GetPointAtDistance(float distance, EndOfPathInstruction end) const;
    Quat GetRotationAtDistance(float distance, EndOfPathInstruction end) const;

private:
    void OnLoaded() override { path = engine::BezierPath(points); }

    std::vector<Vec3> points;
    engine::BezierPath path;
};

}  // namespace tarnline::runner
