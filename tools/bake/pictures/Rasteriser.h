#pragma once

#include <functional>

#include "bake/mesh/Mesh.h"
#include "bake/pictures/Picture.h"

namespace bake {

/// The colour of one point of a triangle, whose corners have been blended into `point`.
using Shade = std::function<Vec3(const Triangle& triangle, const Vertex& point)>;

/// Draws the fronts of a mesh as seen along +z, without perspective and with smooth edges. Its x and y are pixels from
/// the bottom left.
Picture Rasterise(const Mesh& mesh, int width, int height, const Shade& shade);

}  // namespace bake
