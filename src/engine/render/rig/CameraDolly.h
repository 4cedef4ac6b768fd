#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

/// Puts the virtual camera of its object on a smooth path, in place of following.
class CameraDolly : public Component {
public:
    void Describe(Fields& fields) override;

    /// The point of the world at `pathPosition`.
    Vec3 Position() const;

    /// In the space of the object's parent.
    std::vector<Vec3> waypoints;
    /// Counts waypoints: 0 is the first, and 1.5 lies between the second and the third. It stops at both ends.
    float pathPosition = 0;
};

}  // namespace engine
