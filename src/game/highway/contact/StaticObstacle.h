#pragma once

#include "game/Prelude.h"

namespace tarnline::highway {

/// Something fixed on the road that a car bounces off, on a collider tagged "StaticObstacle".
class StaticObstacle : public Component {
public:
    void Describe(Fields& fields) override;

    /// The way a car bounces off it across the road: -1 left, 1 right, 0 away from the obstacle's side.
    int direction = 0;
};

}  // namespace tarnline::highway
