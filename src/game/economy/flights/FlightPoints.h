#pragma once

#include "game/Prelude.h"

namespace tarnline {

// What flies is anchored to the middle of a layer, and that is where the layer's pivot is.

/// The anchored position that lies over `mark`, wherever in the interface that is.
Vec2 PointOver(const Transform& layer, const Transform& mark);
/// The anchored position that lies over a point of the world, as the main camera sees it.
Vec2 PointOverWorld(const Transform& layer, Vec3 world);
/// `degrees` count from the right, upwards.
Vec2 PolarOffset(int distance, int degrees);

}  // namespace tarnline
