#pragma once

#include <map>

#include "bake/mesh/Mesh.h"

namespace bake {

/// How many edges lack a twin that runs the other way. A closed mesh whose triangles agree on its outside has none.
inline int OpenEdges(const Mesh& mesh) {
    using Point = std::array<long, 3>;
    const auto snapped = [](Vec3 p) {
        return Point{std::lround(p.x * 3e3), std::lround(p.y * 3e3), std::lround(p.z * 3e3)};
    };
    std::map<std::pair<Point, Point>, int> balance;
    for (const Triangle& triangle : mesh.triangles) {
        for (size_t i = 0; i < 3; ++i) {
            const Point from = snapped(triangle.corners[i].position),
                        to = snapped(triangle.corners[(i + 1) % 3].position);
            if (from != to) balance[std::minmax(from, to)] += from < to ? 1 : -1;
        }
    }
    return static_cast<int>(std::ranges::count_if(balance, [](const auto& edge) { return edge.second != 0; }));
}

/// How many triangles would be lit from behind.
inline int InwardNormals(const Mesh& mesh) {
    return static_cast<int>(std::ranges::count_if(mesh.triangles, [](const Triangle& triangle) {
        const auto& [a, b, c] = triangle.corners;
        return glm::dot(a.normal + b.normal + c.normal, triangle.Normal()) <= 0;
    }));
}

}  // namespace bake
