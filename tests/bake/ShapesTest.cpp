/*
 * Checks the mesh builders by properties that hold however a shape is cut into triangles: no open
 * edges, normals that agree with the winding, and the volume known from geometry. Smoothing and
 * the convex hull are checked against exact normals and corners.
 */
#include <gtest/gtest.h>

#include "bake/Solidity.h"
#include "bake/mesh/Shapes.h"

namespace bake {
namespace {

TEST(Shapes, EachIsClosedFacesOutwardsAndHoldsItsVolume) {
    // The L has an area of 2 * 1 + 1 * 2 = 4, so a depth of 2 gives 8, whichever way round it is
    // drawn.
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, backwards(ell.rbegin(), ell.rend());
    const std::vector<Vec2> cone{{0, 0}, {1, 0}, {0, 3}};
    const std::vector<Vec3> path{{0, 0, 0}, {0, 2, 0}, {0, 5, 0}};
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"mirrored box", Box({1, 2, 3}).Scale({-2, 1, 1}), 12},
        {"concave prism", Extrude(ell, 2), 8},
        {"the same, drawn the other way round", Extrude(backwards, 2), 8},
        {"cone", Lathe(cone, 64), engine::pi},
        {"ball", Ellipsoid({2, 2, 4}, 64), engine::pi * 8 / 3},
        {"box rounded into a ball", RoundedBox({2, 2, 2}, 1, 16), engine::pi * 4 / 3},
        {"pipe", Tube(path, 1, 64), engine::pi * 5},
    };
    for (const auto& [name, mesh, volume] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(OpenEdges(mesh), 0);
        EXPECT_EQ(InwardNormals(mesh), 0);
        // One per cent leaves room for round shapes, whose flat facets cut off a little: 64 sides
        // lose about 0.16 per cent of a circle.
        EXPECT_NEAR(SignedVolume(mesh), volume, volume / 100);
    }
}

TEST(Shapes, SmoothingRoundsGentleEdgesAndKeepsCreases) {
    const std::vector<Vec2> can{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Twelve sides turn by 30 degrees at each edge, below the limit of 45, so they are rounded.
    // The lids meet the sides at 90 degrees and keep their crease.
    const Mesh mesh = Lathe(can, 12).Smooth(45);
    for (const Triangle& triangle : mesh.triangles) {
        const bool isLid = std::abs(triangle.Normal().y) > 0.5f;
        for (const Vertex& corner : triangle.corners) {
            // A lid at height 0 faces down and one at height 1 faces up. On the side the radius is
            // 1, so the position without its height is already the unit normal.
            const Vec3 expected = isLid ? Vec3(0, corner.position.y * 2 - 1, 0) : corner.position * Vec3(1, 0, 1);
            EXPECT_LT(glm::distance(corner.normal, expected), 1e-3f);
        }
    }
}

TEST(Shapes, AHullKeepsOnlyTheCornersAndRunsFromXTowardsY) {
    const std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // Inside, on an edge, and the same corner twice: none of them is a corner of the hull.
    std::vector<Vec2> points{{1, 1}, {2, 2}, {0, 2}, {1, 0}, {2, 0}, {0, 0}, {2, 2}, {0, 1}};
    EXPECT_EQ(ConvexHull(points), square);
    // The hull must start at the same corner and run the same way whatever the order of the
    // points.
    std::ranges::reverse(points);
    EXPECT_EQ(ConvexHull(points), square);
    EXPECT_GT(SignedArea(ConvexHull(points)), 0);
}

}  // namespace
}  // namespace bake
