/*
 * Builds solids and surfaces from rows of points. Sheet joins neighbouring rows with quads and
 * carries the walls of every solid here, while Polygon and Fan supply flat caps. Which side is out
 * follows from the order of the points alone, so Extrude and Loft measure a signed area or volume
 * and flip what comes out negative. RoundedBox, Ellipsoid and Tube then replace the flat normals
 * with smooth ones.
 */
#include "bake/mesh/Shapes.h"

#include <stdexcept>

namespace bake {
namespace {

// A pipe of 5 sides bends by 72 degrees at each edge and shades round, while its flat ends, at 90,
// stay sharp.
constexpr float pipeCreaseDegrees = 75;
/// A corner of the hull with less area than this is taken as straight.
constexpr float straightCornerArea = 1e-5f;

// Twice the signed area of the triangle, positive for a turn from +x towards +y: (0,0), (1,0),
// (1,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The modulo makes the last step equal the first to the bit, so a closed row has no gap at its
// seam.
Vec2 OnCircle(int step, int steps) {
    const float angle = 2 * engine::pi * static_cast<float>(step % steps) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

// A straight corner counts as an ear, so Polygon removes it and AddTriangle drops the empty
// triangle. Points are compared by value, so a repeat of a corner does not block it.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, std::span<const Vec2> outline) {
    return Turn(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

Mesh Fan(const Ring& ring) {
    Mesh mesh;
    for (size_t i = 2; i < ring.size(); ++i) mesh.AddTriangle(ring[0], ring[i - 1], ring[i]);
    return mesh;
}

}  // namespace

Mesh Box(Vec3 size) {
    const Vec2 half = Vec2(size) / 2.0f;
    return Extrude(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)}, size.z);
}

Mesh RoundedBox(Vec3 size, float radius, int steps) {
    // A larger radius would make the core negative: a size of (2, 1, 4) limits it to 0.5.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.0f - radius;
    std::vector<Ring> rings;
    for (int end : {0, 1}) {
        for (int level = 0; level <= steps; ++level) {
            // The lower end climbs from 270 to 360 degrees and the upper from 0 to 90. So climb.x
            // widens the rings from nothing to the full radius and narrows them again, while
            // climb.y rises from -1 to 1.
            const Vec2 climb = OnCircle((3 + end) * steps + level, 4 * steps);
            Ring& ring = rings.emplace_back();
            for (int quarter = 0; quarter < 4; ++quarter) {
                // The diagonal of each quarter gives the signs of its corner: the second, at 135
                // degrees, gives (-1, 1).
                const Vec2 side = glm::sign(OnCircle(2 * quarter + 1, 8));
                for (int step = 0; step <= steps; ++step) {
                    const Vec2 around = OnCircle(quarter * steps + step, 4 * steps) * climb.x;
                    ring.push_back(core * Vec3(side.x, end ? 1 : -1, side.y) +
                                   Vec3(around.x, climb.y, around.y) * radius);
                }
            }
        }
    }
    return Loft(rings).ForEachVertex([&](Vertex& vertex) {
        // The nearest point of the core is the centre of the rounding, so the line from it to the
        // vertex is the smooth normal.
        vertex.normal = glm::normalize(vertex.position - glm::clamp(vertex.position, -core, core));
    });
}

Mesh Ellipsoid(Vec3 size, int segments) {
    const int levels = std::max(2, segments / 2);
    std::vector<Vec2> profile;
    for (int level = 0; level <= levels; ++level) {
        const Vec2 point = OnCircle(level, 2 * levels);
        // The sine of pi is not quite 0 in floats, so the top pole is set by hand to close
        // exactly.
        profile.emplace_back(level == levels ? 0 : point.y, -point.x);
    }
    // On a sphere of radius 1 a position is its own normal. This must be set before Scale, which
    // carries the normals over to the stretched shape.
    return Lathe(profile, segments)
        .ForEachVertex([](Vertex& vertex) { vertex.normal = vertex.position; })
        .Scale(size / 2.0f);
}

Mesh Lathe(std::span<const Vec2> profile, int segments) {
    std::vector<Ring> rows;
    for (Vec2 point : profile) {
        Ring& row = rows.emplace_back();
        for (int step = 0; step <= segments; ++step) {
            const Vec2 around = OnCircle(step, segments) * point.x;
            // A row starts at +z and turns towards +x, so with a climbing profile cross(+x, +y)
            // points outwards, along +z.
            row.emplace_back(around.y, point.y, around.x);
        }
    }
    return Sheet(rows);
}

Mesh Polygon(std::span<const Vec2> outline) {
    std::vector<Vec2> left(outline.begin(), outline.end());
    if (SignedArea(left) < 0) std::ranges::reverse(left);
    Mesh mesh;
    // Cuts off one ear at a time. Stepping on after a cut skips the next corner, which spreads the
    // cuts around the outline. A whole round without an ear means that none is left to find.
    for (size_t i = 0, misses = 0; left.size() >= 3; i %= left.size()) {
        const Vec2 a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        if (IsEar(a, b, c, left)) {
            // The outline now runs from +x towards +y, so b and c change places to face -z.
            mesh.AddTriangle({a, 0}, {c, 0}, {b, 0});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            misses = 0;
        } else if (++misses > left.size()) {
            throw std::runtime_error("an outline crosses itself");
        }
        ++i;
    }
    return mesh;
}

Mesh Extrude(std::span<const Vec2> outline, float depth) {
    std::array<Ring, 2> rows;
    // The first point comes again at the end, to close the wall.
    for (size_t i = 0; i <= outline.size(); ++i) {
        rows[0].emplace_back(outline[i % outline.size()], -depth / 2);
        rows[1].emplace_back(outline[i % outline.size()], depth / 2);
    }
    Mesh mesh = Sheet(rows);
    if (SignedArea(outline) < 0) mesh.Flip();
    Mesh cap = Polygon(outline).Move({0, 0, -depth / 2});
    mesh.Append(cap);
    // Transform keeps fronts outside when it mirrors, so the copy at the far end faces +z.
    return mesh.Append(cap.Scale({1, 1, -1}));
}

Mesh Sheet(std::span<const Ring> rows) {
    Mesh mesh;
    for (size_t row = 1; row < rows.size(); ++row) {
        const Ring &from = rows[row - 1], &to = rows[row];
        if (from.size() != to.size()) throw std::runtime_error("the sections of a surface differ in length");
        for (size_t i = 1; i < from.size(); ++i) mesh.AddQuad(from[i - 1], from[i], to[i], to[i - 1]);
    }
    return mesh;
}

Mesh Loft(std::span<const Ring> rings) {
    std::vector<Ring> rows(rings.begin(), rings.end());
    for (Ring& row : rows) row.push_back(row.front());
    // Flipping the first cap makes both caps agree with the walls, so the whole solid is either
    // right or inside out and one flip settles it.
    Mesh mesh = Sheet(rows).Append(Fan(rings.front()).Flip()).Append(Fan(rings.back()));
    return SignedVolume(mesh) < 0 ? mesh.Flip() : mesh;
}

Mesh Tube(std::span<const Vec3> path, float radius, int sides) {
    std::vector<Ring> rings;
    Vec3 across{0};
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = engine::Normalized(path[i] - path[i > 0 ? i - 1 : i]);
        const Vec3 after = engine::Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
        // At a bend the ring stands midway between both segments: +x followed by +y gives about
        // (0.7, 0.7, 0).
        const Vec3 along = engine::Normalized(before + after);
        // The starting direction must not run along the path, or the projection below would leave
        // almost nothing of it.
        if (i == 0) across = std::abs(along.y) < 0.9f ? engine::worldUp : engine::worldRight;
        // Carrying the last ring's direction along keeps the pipe from twisting.
        across = engine::Normalized(across - along * glm::dot(across, along));
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 around = OnCircle(side, sides) * radius;
            ring.push_back(path[i] + across * around.x + glm::cross(along, across) * around.y);
        }
    }
    return Loft(rings).Smooth(pipeCreaseDegrees);
}

// Triangles that reach outside a concave outline count negative, so the sum still holds.
float SignedArea(std::span<const Vec2> outline) {
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]) / 2;
    return area;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    std::vector<Vec2> hull;
    // The lower half along the sorted points, then the upper half back.
    for (int half = 0; half < 2; ++half) {
        const size_t start = hull.size();
        for (Vec2 point : points) {
            // Counting from `start` keeps the second half from removing points of the first.
            while (hull.size() >= start + 2 &&
                   Turn(hull[hull.size() - 2], hull.back(), point) / 2 <= straightCornerArea) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of each half is the first of the other.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

// Sums the pyramids from the centre to each face. In a cube of side 2 each of 12 triangles has
// height 1 and area 2, which makes 8.
float SignedVolume(const Mesh& mesh) {
    const Vec3 centre = mesh.Bounds().Center();
    float volume = 0;
    for (const Triangle& triangle : mesh.triangles) {
        volume += glm::dot(triangle.corners[0].position - centre, triangle.Normal()) * triangle.Area() / 3;
    }
    return volume;
}

}  // namespace bake
