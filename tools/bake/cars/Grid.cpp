/*
 * Turns rows of points into lit facets. `Shaded` gives the points their normals, after which
 * callers may move or `Mix` the vertices, and `AddCell` splits the facet between two rows through
 * `AddPolygon`.
 */
#include "bake/cars/Grid.h"

namespace bake::cars {

// The blended normal is brought back to unit length. Colour and decal coordinates are not carried
// over.
Vertex Mix(const Vertex& from, const Vertex& to, float t) {
    return {glm::mix(from.position, to.position, t), engine::Normalized(glm::mix(from.normal, to.normal, t))};
}

// Fans out from the first corner. Where two corners of a four-sided cell coincide, one triangle is
// left, so callers can collapse points freely.
void AddPolygon(Mesh& mesh, std::span<const Vertex> corners) {
    constexpr float smallestArea = 1e-7f;
    for (size_t i = 2; i < corners.size(); ++i) {
        const Triangle triangle{{corners[0], corners[i - 1], corners[i]}, {}};
        if (triangle.Area() > smallestArea) mesh.triangles.push_back(triangle);
    }
}

std::vector<Row> Shaded(std::span<const Ring> rows) {
    std::vector<Row> shaded(rows.size());
    const auto isOnCentreLine = [](Vec3 point) { return std::abs(point.x) < 1e-5f; };
    for (size_t row = 0; row < rows.size(); ++row) {
        const size_t before = std::max<size_t>(row, 1) - 1, after = std::min(row + 1, rows.size() - 1);
        // A row that has shrunk onto the centre line has no direction of its own, and borrows its neighbour's.
        const bool hasShrunk = std::ranges::all_of(rows[row], isOnCentreLine);
        const Ring& ring = rows[!hasShrunk ? row : row == 0 ? after : before];
        for (size_t i = 0; i < ring.size(); ++i) {
            const Vec3 within = ring[std::min(i + 1, ring.size() - 1)] - ring[std::max<size_t>(i, 1) - 1];
            Vec3 normal = glm::cross(engine::Normalized(within), engine::Normalized(rows[after][i] - rows[before][i]));
            // Without a sideways part, the normal matches that of the mirrored half, and no crease
            // shows where they meet.
            if (isOnCentreLine(rows[row][i])) normal.x = 0;
            shaded[row].push_back({rows[row][i], engine::Normalized(normal)});
        }
    }
    return shaded;
}

void AddCell(Mesh& mesh, const Row& from, const Row& to, size_t column) {
    const Vertex &a = from[column - 1], &b = from[column], &c = to[column], &d = to[column - 1];
    // The shorter diagonal keeps a twisted facet closest to the surface.
    const bool fromA = glm::distance(a.position, c.position) <= glm::distance(b.position, d.position);
    // The fan starts at its first corner, so beginning with `b` cuts from `b` to `d` while keeping
    // the winding.
    AddPolygon(mesh, fromA ? std::array{a, b, c, d} : std::array{b, c, d, a});
}

}  // namespace bake::cars
