/*
 * Builds wheels about the x axis from turned profiles and swept spokes, with a finish on each
 * part. BuildFace makes the visible side for both kinds of wheel: BuildWheel closes its back with
 * plain rubber, while BuildTwoFacedWheel mirrors the face. The tyre's sidewall ends on the very
 * point where the rim's profile starts, so the two must change together.
 */
#include "bake/cars/Wheel.h"

#include "bake/mesh/Shapes.h"

namespace bake::cars {
namespace {

constexpr int fullSegments = 20;
constexpr float side = wheelWidth / 2;
constexpr float discX = 0.1f;
constexpr float discRadius = 0.52f;
/// Parts this near the hub look round with half of the facets.
constexpr float smallRadius = 0.35f;

/// Turns (radius, x) points about the axle.
Mesh Turned(const std::vector<Vec2>& profile, int segments, float creaseDegrees = 50) {
    // The first point decides, so a profile must start at its outer radius.
    return Lathe(profile, profile[0].x < smallRadius ? segments / 2 : segments)
        .Rotate({0, 0, -90})
        .Smooth(creaseDegrees);
}

Vec3 OnFace(float radius, float degrees, float x) {
    return {x, radius * std::cos(glm::radians(degrees)), radius * std::sin(glm::radians(degrees))};
}

Mesh BuildSpokes(const Spokes& spokes) {
    constexpr float draft = 1.5f;
    const auto centre = [&](size_t i) { return OnFace(spokes.path[i][0], spokes.path[i][1], spokes.path[i][3]); };
    std::vector<Ring> rows;
    for (size_t i = 0; i < spokes.path.size(); ++i) {
        // The direction at a point runs from its neighbour before to the one after; at either end
        // the point stands in for the missing neighbour.
        const Vec3 along = centre(std::min(i + 1, spokes.path.size() - 1)) - centre(std::max<size_t>(i, 1) - 1);
        const Vec3 half = engine::Normalized(glm::cross(along, engine::worldRight)) * (spokes.path[i][2] / 2);
        const Vec3 top = centre(i), root = top - engine::worldRight * spokes.depth;
        // The root is 1.5 times as wide as the top, so the flanks slope: a width of 0.1 becomes
        // 0.15. The row stays open at the back.
        rows.push_back(spokes.depth > 0 ? Ring{root - half * draft, top - half, top + half, root + half * draft}
                                        : Ring{top - half, top + half});
    }
    Mesh spoke = Sheet(rows).Smooth(30);
    // Flipping z turns an angle of 10 degrees into -10, so both arms meet where the path comes to
    // angle 0.
    if (spokes.forked) spoke.Append(Mesh(spoke).Scale({1, 1, -1}));
    Mesh all;
    for (int i = 0; i < spokes.count; ++i) {
        all.Append(Mesh(spoke).Rotate({360.0f * static_cast<float>(i) / static_cast<float>(spokes.count), 0, 0}));
    }
    return all;
}

Mesh BuildFace(const WheelDesign& design, const Finishes& finishes, int segments) {
    const float rim = design.rim, barrel = rim - design.lip;
    // The rim must come first, because BuildWheel promises it the first slot.
    Mesh face = finishes.Apply(Turned({{rim, side - 0.02f}, {barrel, side - 0.01f}}, segments), "rim");
    for (const Spokes& spokes : design.spokes) face.Append(finishes.Apply(BuildSpokes(spokes), spokes.finish));
    for (const WheelRing& ring : design.rings) face.Append(finishes.Apply(Turned(ring.profile, segments), ring.finish));
    face.Append(finishes.Apply(Turned({{barrel, side - 0.01f}, {discRadius, discX}}, segments), "barrel"));
    return face.Append(finishes.Apply(Turned({{discRadius, discX}, {0, discX}}, segments), "disc"));
}

/// From the tread over the shoulder to the rim.
std::vector<Vec2> Sidewall(const WheelDesign& design) {
    return {{1, side * 0.62f}, {0.93f, side}, {design.rim, side - 0.02f}};
}

}  // namespace

Mesh BuildWheel(const WheelDesign& design, const Finishes& finishes) {
    std::vector<Vec2> tyre = Sidewall(design);
    tyre.insert(tyre.begin(), {{0, -side}, {1, -side * 0.9f}});
    // Calls Lathe itself, since this profile starts at radius 0 and Turned would halve the tyre's
    // facets.
    const Mesh rubber = Lathe(tyre, fullSegments).Rotate({0, 0, -90}).Smooth(65);
    return BuildFace(design, finishes, fullSegments).Append(finishes.Apply(rubber, "tyre"));
}

Mesh BuildTwoFacedWheel(const WheelDesign& design, const Finishes& finishes, int segments) {
    std::vector<Vec2> tyre = Sidewall(design);
    tyre.insert(tyre.begin(), {1, -tyre[0].y});
    // The indices count the point just inserted: 3 is the rim and 2 the shoulder. The profile then
    // has six points, from the rear rim over the tread to the front rim.
    tyre.insert(tyre.begin(), {{tyre[3].x, -tyre[3].y}, {tyre[2].x, -tyre[2].y}});
    return BuildFace(design, finishes, segments)
        .AddMirrorImage()
        .Append(finishes.Apply(Turned(tyre, segments, 65), "tyre"));
}

Mesh BuildCaliper(const Finishes& finishes) {
    constexpr float inner = 0.22f, outer = 0.57f, face = 0.23f;
    std::vector<Ring> rings;
    // Five steps of 35 degrees, centred on -90, which OnFace puts towards -z.
    for (float degrees : {-160.0f, -125.0f, -90.0f, -55.0f, -20.0f}) {
        rings.push_back({OnFace(inner, degrees, discX), OnFace(inner, degrees, face), OnFace(outer, degrees, face),
                         OnFace(outer, degrees, discX)});
    }
    return finishes.Apply(Loft(rings), "caliper");
}

}  // namespace bake::cars
