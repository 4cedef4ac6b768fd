/*
 * Turns the solids of a design into one painted mesh. A solid is shaped around its own origin,
 * painted by finish name, posed, mirrored if it is one of a pair, and appended to the rest.
 */
#include "bake/cars/Dressing.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bake/mesh/Shapes.h"

namespace bake::cars {
namespace {

constexpr int ballSegments = 10;
constexpr int pipeSides = 6;
constexpr float podCreaseDegrees = 58;
constexpr float slabCreaseDegrees = 40;

/// Between a circle and a square, as tanks, scoops and seats are.
constexpr Vec2 podSection[] = {{1, 0.45f},  {0.8f, 0.88f}, {0.35f, 1},      {-0.35f, 1},    {-0.8f, 0.88f},
                               {-1, 0.45f}, {-1, -0.45f},  {-0.65f, -1.0f}, {0.65f, -1.0f}, {1, -0.45f}};

// The section (1, 0.6, 0.2, 0.1) puts the first point of `podSection` at x 0.2, y 0.645, z 1.
Mesh Pod(std::span<const Vec4> sections) {
    std::vector<Ring> rings;
    for (Vec4 section : sections) {
        Ring& ring = rings.emplace_back();
        for (Vec2 point : podSection)
            ring.emplace_back(point.x * section[2], section[1] + point.y * section[3], section[0]);
    }
    return Loft(rings).Smooth(podCreaseDegrees);
}

// The first field that is set wins. A slab is what remains, and the check in `Solid::Describe`
// then guarantees it three points.
Mesh Shape(const Solid& solid) {
    if (solid.box) return solid.radius > 0 ? RoundedBox(*solid.box, solid.radius) : Box(*solid.box);
    if (solid.ball) return Ellipsoid(*solid.ball, ballSegments);
    if (solid.pipe.size() > 1) return Tube(solid.pipe, solid.radius, pipeSides);
    if (solid.pod.size() > 1) return Pod(solid.pod);
    return Extrude(solid.slab, solid.width).Rotate({0, -90, 0}).Smooth(slabCreaseDegrees);
}

}  // namespace

Mesh Finishes::Apply(Mesh mesh, const std::string& name) const {
    const auto found = byName.find(name);
    if (found == byName.end()) throw std::runtime_error(fmt::format("there is no finish '{}'", name));
    return mesh.Paint(found->second.material, found->second.color);
}

Mesh BuildSolids(std::span<const Solid> solids, const Finishes& finishes) {
    Mesh all;
    for (const Solid& solid : solids) {
        Mesh mesh = finishes.Apply(Shape(solid), solid.finish).Transform(Pose(solid.at, solid.turn));
        // Mirroring follows the pose, because the copy must land across the car's centre line and
        // not across the solid's own.
        all.Append(solid.pair ? mesh.AddMirrorImage() : mesh);
    }
    return all;
}

}  // namespace bake::cars
