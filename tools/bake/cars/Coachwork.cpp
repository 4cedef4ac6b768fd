/*
 * Assembles a car from its design. Hull and cabin come as right halves, are painted and then
 * mirrored together; dressing, windows, mirrors and exhausts are added afterwards, so the
 * mirroring here does not double them. Named parts are dressed on the same skin but stay separate
 * meshes. Shading and decal coordinates come last, since they depend on material names and on the
 * finished body's bounds.
 */
#include "bake/cars/Coachwork.h"

#include "bake/cars/Grid.h"

namespace bake::cars {
namespace {

// The decal's picture, from its top: the side view's shoulder and sill, and the middle and the span of the top view.
constexpr float decalShoulder = 0.28f;
constexpr float decalSill = 0.48f;
constexpr float decalCentreLine = 0.75f;
// Around 0.75 this covers 0.51 to 0.99, just clear of the side view, which ends at 0.48.
constexpr float decalSpan = 0.48f;

// The profile has its mouth at height 0, so the pose puts that point on `mouth`. A cone as deep as
// the radius closes the inner rim, in place of a real bore.
Mesh BuildExhaust(Vec3 mouth, float radius, const Finishes& finishes) {
    constexpr int sides = 8;
    constexpr float length = 0.4f, wall = 0.75f;
    const auto turned = [&](std::vector<Vec2> profile, const std::string& finish) {
        return finishes.Apply(Lathe(profile, sides).Smooth(50), finish);
    };
    return turned({{radius, -length}, {radius, 0}, {radius * wall, 0}}, "chrome")
        .Append(turned({{radius * wall, 0}, {0, -radius}}, "void"))
        .Transform(Pose(mouth, {-90, 0, 0}));
}

void Darken(Vertex& vertex, float light) {
    vertex.color = (vertex.color * light).WithAlpha(vertex.color.a);
}

/// Stands in for the light that the ground keeps from low and overhanging panels. Glass pales towards the sky.
void BakeShading(Mesh& mesh, const engine::Bounds& hull, float roof) {
    for (Triangle& triangle : mesh.triangles) {
        if (triangle.material == "glow") continue;
        for (Vertex& corner : triangle.corners) {
            const float y = corner.position.y;
            if (triangle.material == "glass") {
                Darken(corner, glm::mix(0.72f, 1.0f, engine::InverseLerp(hull.max.y - 0.15f, roof, y)));
                continue;
            }
            // For a hull from 0.3 to 1.1, the light climbs between 0.2 and 0.78. The lowest point
            // gets about 0.86, and a fifth less, about 0.69, where it faces straight down.
            const float height = glm::smoothstep(hull.min.y - 0.1f, glm::mix(hull.min.y, hull.max.y, 0.6f), y);
            Darken(corner, glm::mix(0.85f, 1.0f, height) * (1 - 0.2f * engine::Clamp01(-corner.normal.y)));
        }
    }
}

void MapDecal(Mesh& mesh, const engine::Bounds& hull) {
    constexpr float leastSideways = 0.62f;
    for (Triangle& triangle : mesh.triangles) {
        if (triangle.material != "paint") continue;
        const bool isSide = std::abs(triangle.Normal().x) > leastSideways;
        for (Vertex& corner : triangle.corners) {
            const Vec3 place = (corner.position - hull.min) / hull.Size();
            // Paint above the shoulder runs on up the picture and reaches 0 at 2.4 hull heights.
            // Paint below the hull stops at the sill, so it cannot stray into the top view.
            const float v = isSide ? std::clamp(glm::mix(decalSill, decalShoulder, place.y), 0.0f, decalSill)
                                   : decalCentreLine + decalSpan * (engine::Clamp01(place.x) - 0.5f);
            corner.uv = {engine::Clamp01(place.z), v};
        }
    }
}

}  // namespace

Coachwork BuildCoachwork(const CarDesign& design, const Finishes& finishes) {
    const Hull hull = design.hull ? BuildHull(*design.hull, design.axles) : Hull();
    const Cabin cabin = design.hull && design.cabin ? BuildCabin(*design.cabin, *design.hull) : Cabin();

    Coachwork car;
    car.body = finishes.Apply(hull.skin, "paint").Append(finishes.Apply(hull.lining, "lining"));
    if (design.hull && design.hull->arches) car.body.Append(finishes.Apply(hull.archLips, design.hull->arches->finish));
    if (design.cabin) {
        car.body.Append(finishes.Apply(cabin.walls, design.cabin->finish));
        car.body.Append(finishes.Apply(cabin.roof, design.cabin->roofFinish));
    }
    car.body.AddMirrorImage();

    // Takes the halves as they were before mirroring.
    Skin skin(hull.skin, Mesh(cabin.walls).Append(cabin.roof), finishes);
    car.body.Append(skin.Dress(design.dressing)).Append(skin.Dress({cabin.windows, {}, cabin.mirrors}));
    for (Vec3 mouth : design.exhausts) car.body.Append(BuildExhaust(mouth, design.exhaustRadius, finishes));
    for (const auto& [name, dressing] : design.parts) car.parts[name] = skin.Dress(dressing);

    const engine::Bounds whole = car.body.Bounds();
    // Measured on the hull alone, so that bumpers and pipes do not shift the decal. Without a
    // hull, the whole body has to serve.
    const engine::Bounds frame = design.hull ? Mesh(hull.skin).AddMirrorImage().Bounds() : whole;
    const auto finish = [&](Mesh& mesh) {
        BakeShading(mesh, frame, whole.max.y);
        MapDecal(mesh, frame);
    };
    finish(car.body);
    for (auto& [name, mesh] : car.parts) finish(mesh);
    return car;
}

Mesh BuildShadow(const engine::Bounds& footprint, const Finishes& finishes) {
    constexpr float height = 0.02f, blur = 0.42f, inset = 0.3f;
    const Vec3 centre = footprint.Center(), size = footprint.Size();
    const Outline core = Rounded(Rectangle({centre.x, centre.z}, Vec2(size.x, size.z) - inset), 0.3f, 3);
    // A footprint 1.8 wide gives a core of 1.5 and a rim of about 2.34. The quads below pair the
    // two outlines by index, so both need the same number of points.
    const Outline rim = Grown(core, blur);
    const auto onGround = [&](Vec2 point) { return Vec3(point.x, height, point.y); };

    Mesh mesh;
    for (size_t i = 0; i < core.size(); ++i) {
        const size_t next = (i + 1) % core.size();
        mesh.AddTriangle(onGround(core[0]), onGround(core[next]), onGround(core[i]));
        mesh.AddQuad(onGround(core[i]), onGround(core[next]), onGround(rim[next]), onGround(rim[i]));
    }
    return finishes.Apply(mesh, "shadow").ForEachVertex([&](Vertex& vertex) {
        // Finds the rim by exact comparison, which works because `onGround` passes x and z through
        // unchanged.
        if (std::ranges::count(rim, Vec2(vertex.position.x, vertex.position.z)) > 0) vertex.color.a = 0;
    });
}

}  // namespace bake::cars
