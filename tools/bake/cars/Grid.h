#pragma once

#include "bake/mesh/Shapes.h"

namespace bake::cars {

using Row = std::vector<Vertex>;

Vertex Mix(const Vertex& from, const Vertex& to, float t);

/// Adds a convex polygon whose corners already have their normals, leaving out what has no area.
void AddPolygon(Mesh& mesh, std::span<const Vertex> corners);

/// Gives normals to the right half of a surface, facing as a `Sheet` does. Long facets outweigh short ones, so wide
/// panels stay flat and the light bends only on the roundings between them.
std::vector<Row> Shaded(std::span<const Ring> rows);

/// Adds the facet between two rows, and between their points `column - 1` and `column`.
void AddCell(Mesh& mesh, const Row& from, const Row& to, size_t column);

}  // namespace bake::cars
