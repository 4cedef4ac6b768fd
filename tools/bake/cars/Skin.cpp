/*
 * Fits flat patches and raised bands to the right halves of a car's hull and cabin, and mirrors
 * them to the left where asked. A patch becomes 2D outlines, which Stencil projects along a view
 * onto the surface and clips out of its triangles; Lay then lifts the result clear of earlier
 * patches and gives it its finish. A band is found by casting rays from inside the hull and
 * lofting a profile through the hits. The list of laid patches lives as long as the Skin, so the
 * order of patches decides which lies on top.
 */
#include "bake/cars/Skin.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bake/cars/Grid.h"
#include "engine/assets/Enum.h"

namespace bake::cars {
namespace {

constexpr float layerThickness = 0.004f;
constexpr float bandCreaseDegrees = 60;
/// Corners tighter than this bend in two facets, wider ones in three.
constexpr float tightCorner = 0.075f;

struct Projection {
    // The front and rear views share one `right`, so an outline's x is the car's own x in both,
    // not the onlooker's.
    Vec3 right;
    Vec3 up;
    Vec3 towardsEye;

    Vec2 Project(Vec3 point) const { return {glm::dot(point, right), glm::dot(point, up)}; }
};

/// One for each `View`.
constexpr Projection projections[] = {
    {engine::worldRight, engine::worldUp, engine::worldForward},
    {engine::worldRight, engine::worldUp, {0, 0, -1}},
    {engine::worldForward, engine::worldUp, engine::worldRight},
    {engine::worldRight, engine::worldForward, engine::worldUp},
};

/// What lies of a triangle inside a convex outline, as seen in `view`.
Row Clipped(const Triangle& triangle, const Outline& outline, const Projection& view) {
    Row polygon(triangle.corners.begin(), triangle.corners.end());
    for (size_t edge = 0; edge < outline.size() && !polygon.empty(); ++edge) {
        // Positive on the inner side of the edge, as long as the outline runs from +x towards +y,
        // and proportional to the distance from the edge's line.
        const auto depth = [&](const Vertex& vertex) {
            return SignedArea(
                std::array{outline[edge], outline[(edge + 1) % outline.size()], view.Project(vertex.position)});
        };
        Row kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
            const float fromDepth = depth(from), toDepth = depth(to);
            if (fromDepth >= 0) kept.push_back(from);
            // A corner right on the edge has depth 0 and was kept above, so it adds no second
            // point here. Depths of 3 and -1 cross at 3 / (3 + 1) = 0.75 of the way.
            if (fromDepth * toDepth < 0) kept.push_back(Mix(from, to, fromDepth / (fromDepth - toDepth)));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

/// What `view` sees of a surface inside an outline. It sees only what lies nearer to the eye than `reach`.
Mesh Stencil(const Mesh& surface, const Outline& outline, const Projection& view, float reach) {
    constexpr float leastFacing = 0.03f;
    Mesh mesh;
    for (const Outline& piece : ConvexPieces(outline)) {
        for (const Triangle& triangle : surface.triangles) {
            // The first corner decides for the whole triangle, so the cut at `reach` follows the
            // triangles' edges. Nothing tests whether one triangle hides another.
            const bool isInReach = glm::dot(triangle.corners[0].position, view.towardsEye) > reach;
            if (isInReach && glm::dot(triangle.Normal(), view.towardsEye) > leastFacing) {
                AddPolygon(mesh, Clipped(triangle, piece, view));
            }
        }
    }
    return mesh;
}

std::vector<Outline> Shape(const Patch& patch) {
    std::vector<Outline> shape;
    for (size_t i = 1; i < patch.line.size(); ++i) {
        const Vec2 along = engine::Normalized(patch.line[i] - patch.line[i - 1]) * (patch.lineWidth / 2);
        // Each stretch of the line is a rectangle of its own, made longer at both ends so that
        // neighbours overlap at a bend: a width of 0.1 adds 0.05 * 0.4 = 0.02.
        const Vec2 from = patch.line[i - 1] - along * 0.4f, to = patch.line[i] + along * 0.4f,
                   across(-along.y, along.x);
        shape.push_back({from - across, to - across, to + across, from + across});
    }
    const Outline corners = patch.box ? Rectangle(*patch.box, {patch.box->z, patch.box->w}) : patch.outline;
    if (corners.size() > 2) {
        // Rounding comes first, since on a frayed outline it would round off every ragged point.
        shape.push_back(Frayed(Rounded(corners, patch.round, patch.round < tightCorner ? 2 : 3), patch.ragged));
    }
    return shape;
}

bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    // Compares boxes, not shapes, with a layer's thickness to spare, so patches that merely touch
    // or pass close by are stacked too.
    return glm::all(glm::lessThanEqual(a.min, b.max + layerThickness)) &&
           glm::all(glm::lessThanEqual(b.min, a.max + layerThickness));
}

/// Rays from inside the hull towards the places that a band passes on the right side.
std::vector<engine::Ray> BandRays(const Band& band, const engine::Bounds& hull) {
    /// Fractions of the hull's half width and of the way to its end, crowded where the corner is.
    constexpr Vec2 aroundEnd[] = {{1, 0}, {1, 0.45f}, {0.9f, 0.78f}, {0.7f, 0.95f}, {0.38f, 1}, {0, 1}};
    std::vector<engine::Ray> rays;
    if (band.from.size() == 2) {
        for (float t : {0.0f, 0.33f, 0.67f, 1.0f}) {
            rays.push_back({{0, band.y, glm::mix(band.from[0], band.from[1], t)}, engine::worldRight});
        }
    } else {
        const float z = band.from[0], depth = (z > 0 ? hull.max.z : hull.min.z) - z;
        // The rays start a hair to the right of the middle, because the hull is only a right half
        // and the last ray, straight along z, would otherwise run along its cut edge.
        for (Vec2 aim : aroundEnd) rays.push_back({{1e-4f, band.y, z}, {aim.x * hull.max.x, 0, aim.y * depth}});
    }
    return rays;
}

}  // namespace

std::optional<Vertex> Cast(const Mesh& mesh, const engine::Ray& ray) {
    constexpr float slack = 1e-4f;
    std::optional<Vertex> hit;
    float nearest = engine::infinity;
    for (const Triangle& triangle : mesh.triangles) {
        const auto& [a, b, c] = triangle.corners;
        // Solves origin + direction * distance = a + u * (b - a) + v * (c - a) for u, v and
        // distance. The distance counts in lengths of `direction`, which need not be 1.
        const glm::mat3 frame(b.position - a.position, c.position - a.position, -ray.direction);
        if (glm::determinant(frame) == 0) continue;
        const Vec3 solved = glm::inverse(frame) * (ray.origin - a.position);
        const float u = solved.x, v = solved.y, distance = solved.z;
        // The slack keeps a ray that meets a shared edge from slipping between both triangles.
        if (u < -slack || v < -slack || u + v > 1 + slack || distance < 0 || distance >= nearest) continue;
        nearest = distance;
        hit = {ray.origin + ray.direction * distance, a.normal * (1 - u - v) + b.normal * u + c.normal * v};
    }
    return hit;
}

Skin::Skin(Mesh hull, Mesh cabin, Finishes finishes)
    : hull(std::move(hull)), cabin(std::move(cabin)), finishes(std::move(finishes)) {}

Mesh Skin::Dress(const Dressing& dressing) {
    Mesh mesh;
    for (const Patch& patch : dressing.patches) mesh.Append(BuildPatch(patch));
    for (const Band& band : dressing.bands) mesh.Append(BuildBand(band));
    return mesh.Append(BuildSolids(dressing.solids, finishes));
}

Mesh Skin::BuildPatch(const Patch& patch) {
    std::vector<Outline> outlines, borders;
    for (int copy = 0; copy < patch.count; ++copy) {
        for (Outline outline : Shape(patch)) {
            // Copy 0 stays in place; a step of 0.2 and a count of 3 give shifts of 0, 0.2 and 0.4.
            for (Vec2& point : outline) point += patch.step * static_cast<float>(copy);
            borders.push_back(Grown(outline, patch.border));
            outlines.push_back(std::move(outline));
        }
    }
    // The border goes down first, so that the patch proper finds it in `laid` and takes a higher
    // layer.
    Mesh mesh = patch.border > 0 ? Lay(patch, borders, patch.borderFinish) : Mesh();
    mesh.Append(Lay(patch, outlines, patch.finish));
    // Mirroring comes after laying, so `laid` knows only places on the right half, and patches for
    // opposite sides can still stack.
    return patch.side == 0 ? mesh.AddMirrorImage() : mesh.Scale({patch.side, 1, 1});
}

Mesh Skin::Lay(const Patch& patch, std::span<const Outline> outlines, const std::string& finish) {
    // An end view would otherwise also stamp the haunches and the scuttle behind what it was meant for.
    constexpr float endReach = 0.75f;
    const Projection& view = projections[static_cast<size_t>(patch.view)];
    const engine::Bounds extent = hull.Bounds();
    // The end's distance along `towardsEye`. For a hull from z -2.1 to 2.2 the rear view gets 2.1
    // and a reach of 1.35, so it sees only what lies behind z = -1.35.
    const float endZ = view.towardsEye.z > 0 ? extent.max.z : -extent.min.z;
    const float reach = patch.onCabin || view.towardsEye.z == 0 ? -engine::infinity : endZ - endReach;
    Mesh mesh;
    for (const Outline& outline : outlines) mesh.Append(Stencil(patch.onCabin ? cabin : hull, outline, view, reach));
    if (mesh.triangles.empty()) {
        throw std::runtime_error(
            fmt::format("a patch of '{}' in the {} view misses the body", finish, engine::EnumName(patch.view)));
    }

    // Layers count from 1, so even the first patch is lifted off the body. One that overlaps a
    // patch on layer 2 gets layer 3 and a lift of 0.012.
    Laid place{mesh.Bounds(), 1};
    for (const Laid& earlier : laid) {
        if (Overlap(earlier.bounds, place.bounds)) place.layer = std::max(place.layer, earlier.layer + 1);
    }
    laid.push_back(place);
    const float lift = layerThickness * static_cast<float>(place.layer);
    mesh.ForEachVertex([&](Vertex& vertex) { vertex.position += vertex.normal * lift; });
    return finishes.Apply(mesh, finish);
}

Mesh Skin::BuildBand(const Band& band) const {
    constexpr float rootDepth = 0.1f;
    // Taking the smaller of both limits keeps the profile from crossing itself on a thin or low
    // band: a height of 0.1 and an `out` of 0.02 give min(0.03, 0.012) = 0.012.
    const float half = band.height / 2, bevel = std::min(half * 0.6f, band.out * 0.6f);
    const Vec2 profile[] = {{-rootDepth, -half},      {band.out - bevel, -half}, {band.out, bevel - half},
                            {band.out, half - bevel}, {band.out - bevel, half},  {-rootDepth, half}};
    std::vector<Ring> rings;
    for (const engine::Ray& ray : BandRays(band, hull.Bounds())) {
        const std::optional<Vertex> hit = Cast(hull, ray);
        if (!hit) throw std::runtime_error(fmt::format("the band at height {} misses the body", band.y));
        // Without its vertical part the normal keeps the profile upright where the hull slopes.
        const Vec3 outwards = engine::Normalized(hit->normal * Vec3(1, 0, 1));
        Ring& ring = rings.emplace_back();
        for (Vec2 point : profile) ring.push_back(hit->position + outwards * point.x + engine::worldUp * point.y);
    }
    const bool wrapsEnd = band.from.size() == 1;
    if (wrapsEnd) {
        // Goes back over the rings from the last but one, as the last lies at the middle and must
        // not come twice: 6 rings become 11, from the right side round to the left.
        for (size_t i = rings.size() - 1; i-- > 0;) {
            rings.push_back(rings[i]);
            for (Vec3& point : rings.back()) point.x = -point.x;
        }
    }
    Mesh mesh = finishes.Apply(Loft(rings).Smooth(bandCreaseDegrees), band.finish);
    return wrapsEnd ? mesh : mesh.AddMirrorImage();
}

}  // namespace bake::cars
