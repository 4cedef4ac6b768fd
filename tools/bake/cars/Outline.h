#pragma once

#include "bake/mesh/Mesh.h"

namespace bake::cars {

/// A closed shape in a plane.
using Outline = std::vector<Vec2>;

Outline Rectangle(Vec2 centre, Vec2 size);

/// Cuts each corner back by `radius`, or to the middle of a shorter edge, and bends it in `steps` facets.
Outline Rounded(const Outline& outline, float radius, int steps);

/// Breaks the edges up and pushes the pieces in and out by up to `amount`, the same way each time.
Outline Frayed(const Outline& outline, float amount);

/// Moves every edge outwards by `distance`.
Outline Grown(const Outline& outline, float distance);

/// The outline itself when it is convex, else convex pieces that together fill it. Each runs from +x towards +y.
std::vector<Outline> ConvexPieces(Outline outline);

}  // namespace bake::cars
