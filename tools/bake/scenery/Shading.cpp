/*
 * Bakes simple light effects into meshes, so they need no work when drawn. Occlude and Melt
 * recolour vertices by how low they lie between the top and foot of the mesh. GroundShadow makes a
 * new mesh: it flattens the caster into an outline of few corners, fills it and adds a rim that
 * fades out. All three take y as up and the ground as 0, so they expect meshes in the model's
 * space.
 */
#include "bake/scenery/Shading.h"

#include "bake/mesh/Shapes.h"
#include "bake/scenery/Palette.h"

namespace bake::scenery {
namespace {

constexpr float deepestOcclusion = 0.2f;
/// Lower shapes are darkened less, so that trim keeps its colour.
constexpr float fullyOccludedHeight = 1.2f;

/// How far a shadow reaches along x and z for each unit of height. It is short, so any sun from behind the left
/// shoulder agrees with it.
constexpr Vec2 shadowLean{0.42f, 0.26f};
// Just above the ground at 0, so that the two do not flicker through each other.
constexpr float shadowHeight = 0.004f;
// A shadow of n corners takes 3n - 2 triangles, so 19 at most.
constexpr size_t mostShadowCorners = 7;
/// The soft edge grows with the shadow, up to a limit.
constexpr float softnessPerWidth = 0.22f;
constexpr float leastSoftness = 0.14f;
constexpr float mostSoftness = 0.55f;

float CornerArea(Vec2 a, Vec2 b, Vec2 c) {
    return SignedArea(std::array{a, b, c});
}

Vec2 Before(const std::vector<Vec2>& outline, size_t i) {
    // Adding the size first keeps the unsigned sum from falling below zero: corner 0 of 7 gives 6.
    return outline[(i + outline.size() - 1) % outline.size()];
}

Vec2 After(const std::vector<Vec2>& outline, size_t i) {
    return outline[(i + 1) % outline.size()];
}

// The triangle a corner forms with its neighbours is just what the outline loses without it, so
// the smallest goes. This counts on an outline that winds so that areas are positive.
void DropFlattestCorner(std::vector<Vec2>& outline) {
    const auto area = [&](size_t i) { return CornerArea(Before(outline, i), outline[i], After(outline, i)); };
    size_t flattest = 0;
    for (size_t i = 1; i < outline.size(); ++i) {
        if (area(i) < area(flattest)) flattest = i;
    }
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(flattest));
}

std::vector<Vec2> ShadowOutline(const Mesh& caster) {
    std::vector<Vec2> points;
    for (const Triangle& triangle : caster.triangles) {
        for (const Vertex& corner : triangle.corners) {
            const Vec3 point = corner.position;
            // A point at height 2 shifts by (0.84, 0.52). One below the ground counts as lying on
            // it.
            points.push_back(Vec2(point.x, point.z) + shadowLean * std::max(point.y, 0.0f));
        }
    }
    if (points.empty()) return {};
    std::vector<Vec2> outline = ConvexHull(std::move(points));
    while (outline.size() > mostShadowCorners) DropFlattestCorner(outline);
    return outline;
}

}  // namespace

void Occlude(Mesh& shape) {
    const engine::Bounds bounds = shape.Bounds();
    // A shape 0.6 high gets half the depth, 0.1. At its foot a wall is then scaled by 0.9, and a
    // face turned straight up by 0.95.
    const float depth = deepestOcclusion * engine::InverseLerp(0, fullyOccludedHeight, bounds.Size().y);
    shape.ForEachVertex([&](Vertex& vertex) {
        // The bounds are given top first, so this is 0 at the top and 1 at the foot.
        const float lowness = engine::InverseLerp(bounds.max.y, bounds.min.y, vertex.position.y);
        const float hiddenSky = 1 - std::max(vertex.normal.y, 0.0f) / 2;
        vertex.color = Brightened(vertex.color, 1 - depth * lowness * hiddenSky);
    });
}

// The top keeps its colour and the foot becomes all haze.
void Melt(Mesh& mesh, Color haze) {
    const engine::Bounds bounds = mesh.Bounds();
    mesh.ForEachVertex([&](Vertex& vertex) {
        const float lowness = engine::InverseLerp(bounds.max.y, bounds.min.y, vertex.position.y);
        vertex.color = engine::Lerp(vertex.color, haze, lowness);
    });
}

Mesh GroundShadow(const Mesh& caster, Color color) {
    const std::vector<Vec2> outline = ShadowOutline(caster);
    // An empty caster, or one whose shadow is a mere line, casts none.
    if (outline.size() < 3) return {};
    float length = 0;
    for (Vec2 point : outline) length = std::max(length, glm::distance(point, outline.front()));
    // Area over length is roughly the width. A 4 by 1 outline gives 4 / 4.12 * 0.22 = 0.21, while
    // 10 by 10 would give 1.56 and is held to 0.55.
    const float softness = std::clamp(SignedArea(outline) / length * softnessPerWidth, leastSoftness, mostSoftness);

    const auto onGround = [](Vec2 point, Color tint) {
        return Vertex{{point.x, shadowHeight, point.y}, engine::worldUp, tint};
    };
    std::vector<Vertex> core, rim;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 along = engine::Normalized(engine::Normalized(outline[i] - Before(outline, i)) +
                                              engine::Normalized(After(outline, i) - outline[i]));
        core.push_back(onGround(outline[i], color));
        // Pushes the corner outwards, square to the mean direction of its two edges. The alpha of
        // 0 makes the colour fade across the rim.
        rim.push_back(onGround(outline[i] + Vec2(along.y, -along.x) * softness, color.WithAlpha(0)));
    }

    Mesh shadow;
    const auto add = [&](Vertex a, Vertex b, Vertex c) {
        shadow.triangles.push_back({{a, b, c}, std::string(shadeMaterial)});
    };
    for (size_t i = 0; i < core.size(); ++i) {
        const size_t next = (i + 1) % core.size();
        // Fills the core as a fan from corner 0. The first and last edges touch that corner and
        // would give triangles without area. `next` comes before `i` so that the fan winds the
        // same way as the rim.
        if (i > 0 && next > 0) add(core[0], core[next], core[i]);
        add(core[i], core[next], rim[next]);
        add(core[i], rim[next], rim[i]);
    }
    return shadow;
}

}  // namespace bake::scenery
