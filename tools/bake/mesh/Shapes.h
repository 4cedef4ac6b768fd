#pragma once

// Every shape is white, faces outwards and is flat-shaded unless it says otherwise; see Mesh::Paint and Mesh::Smooth.

#include "bake/mesh/Mesh.h"

namespace bake {

using Ring = std::vector<Vec3>;

/// Centred on the origin.
Mesh Box(Vec3 size);

/// Centred on the origin and smooth. `steps` is the number of facets across each edge; 1 is a chamfer.
Mesh RoundedBox(Vec3 size, float radius, int steps = 1);

/// Centred on the origin and smooth.
Mesh Ellipsoid(Vec3 size, int segments);

/// Turns (radius, y) points about the y axis. A profile that climbs faces outwards; a radius of 0 closes an end.
Mesh Lathe(std::span<const Vec2> profile, int segments);

/// Fills an outline in the xy plane, facing -z. It may be concave and may run either way round.
Mesh Polygon(std::span<const Vec2> outline);

/// A closed solid from an outline in the xy plane, reaching half of `depth` each way along z.
Mesh Extrude(std::span<const Vec2> outline, float depth);

/// An open surface through rows of equal length. It faces along cross(step within a row, step to the next row).
Mesh Sheet(std::span<const Ring> rows);

/// A closed solid through rings of equal length, which may run either way round. The end rings must be convex.
Mesh Loft(std::span<const Ring> rings);

/// A closed, smooth pipe along a path of two points or more.
Mesh Tube(std::span<const Vec3> path, float radius, int sides);

/// Positive when the outline runs from +x towards +y.
float SignedArea(std::span<const Vec2> outline);

/// The smallest convex outline around the points, running from +x towards +y. Points on its edges are left out.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

/// What a closed mesh encloses; negative when it is inside out.
float SignedVolume(const Mesh& mesh);

}  // namespace bake
