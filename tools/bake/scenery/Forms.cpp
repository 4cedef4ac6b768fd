/*
 * Builds the mesh of a Form: Shape picks a builder by which field is set, the builder's triangles
 * are painted, and Roughened then shifts the corners. Paint must go on before the roughening,
 * because TwoToned tells tops from sides by the normals. Cylinders and lathes share Turned,
 * patches and arcs share Ribbon.
 */
#include "bake/scenery/Forms.h"

#include "bake/mesh/Shapes.h"
#include "bake/scenery/Lettering.h"

namespace bake::scenery {
namespace {

/// With fewer sides the facets are meant to show.
constexpr int fewestSmoothSides = 7;
constexpr float roundCreaseDegrees = 60;
constexpr float roughnessCellsPerUnit = 256;
// Half the diagonal of a square with side 1: a beam of width 2 needs a four-sided tube of radius
// 1.41.
constexpr float squareToRadius = 0.7071f;

Mesh Colored(Mesh mesh, Color color) {
    return std::move(mesh.Paint({}, color));
}

/// Pushes each corner in or out by up to `amount` of its distance from the origin. Shared corners stay together.
Mesh Roughened(Mesh mesh, float amount, Dice dice) {
    // Returning here keeps the smoothing that Turned gave.
    if (amount == 0) return mesh;
    mesh.ForEachVertex([&](Vertex& vertex) {
        Dice own = dice;
        for (int axis = 0; axis < 3; ++axis) {
            // The dice depend on the rounded position and not on the order of corners, so
            // triangles that meet at a point move it alike. At 256 cells per unit, 0.5 gives the
            // key 128.
            own = own.Branch(static_cast<size_t>(std::lround(vertex.position[axis] * roughnessCellsPerUnit)));
        }
        const float outwards = 1 + own.Within(amount);
        vertex.position *= Vec3(outwards, 1 + own.Within(amount), outwards);
    });
    return std::move(mesh.Smooth(0));
}

Ring Rectangle(Vec2 size, float y) {
    const Vec2 half = size / 2.0f;
    return {{-half.x, y, -half.y}, {-half.x, y, half.y}, {half.x, y, half.y}, {half.x, y, -half.y}};
}

/// Gives the `top` colour to the triangles whose normal passes the test.
Mesh TwoToned(Mesh mesh, const Paints& paints, auto isTop) {
    mesh.ForEachVertex([&](Vertex& vertex) { vertex.color = isTop(vertex.normal) ? paints.top : paints.color; });
    return mesh;
}

Mesh TaperedBox(Vec3 size, Vec2 taper, const Paints& paints) {
    const Vec2 base{size.x, size.z};
    const std::array rings{Rectangle(base, 0), Rectangle(base * taper, size.y)};
    // A face within about 8 degrees of level counts as the top, so leaning sides keep the plain
    // colour.
    return TwoToned(Loft(rings), paints, [](Vec3 normal) { return normal.y > 0.99f; });
}

Mesh Turned(std::span<const Vec2> profile, const Form& form, const Paints& paints) {
    Mesh mesh;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        // Each band is smoothed as a mesh of its own, which rounds the form but leaves the edge
        // between two bands sharp. Bands without a paint of their own take `color`.
        Mesh band = Lathe(profile.subspan(i, 2), form.sides);
        if (form.sides >= fewestSmoothSides) band.Smooth(roundCreaseDegrees);
        mesh.Append(Colored(band, i < paints.bands.size() ? paints.bands[i] : paints.color));
    }
    // Closes the form with a lid at the last profile point; nothing is added at the first. The
    // profile must not be empty.
    const Vec2 lip = profile.back();
    return mesh.Append(Colored(Lathe(std::array{lip, Vec2(0, lip.y)}, form.sides), paints.top));
}

Mesh Icosahedron() {
    const float ringHeight = 1 / std::sqrt(5.0f);
    const auto onRing = [&](int step) {
        // A height of 0.447 and a radius of 0.894 put these corners at distance 1, like the poles.
        // Even steps lie on the upper ring, odd ones on the lower.
        const Vec3 first{0, step % 2 ? -ringHeight : ringHeight, 2 * ringHeight};
        return engine::AngleAxis(36.0f * static_cast<float>(step % 10), engine::worldUp) * first;
    };
    Mesh mesh;
    // Five rounds of four triangles give the 20 facets. The last round reaches step 11, which
    // `step % 10` brings back to 1.
    for (int step = 0; step < 10; step += 2) {
        mesh.AddTriangle(engine::worldUp, onRing(step), onRing(step + 2));
        mesh.AddQuad(onRing(step + 2), onRing(step), onRing(step + 1), onRing(step + 3));
        mesh.AddTriangle(-engine::worldUp, onRing(step + 3), onRing(step + 1));
    }
    return mesh;
}

/// Splits each facet of a unit ball into four.
Mesh Refined(const Mesh& ball) {
    Mesh mesh;
    for (const Triangle& triangle : ball.triangles) {
        const Vec3 a = triangle.corners[0].position, b = triangle.corners[1].position, c = triangle.corners[2].position;
        // Pushes the middles of the edges out to radius 1, so this has to happen before Ball
        // scales the mesh.
        const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
        mesh.AddTriangle(a, ab, ca);
        mesh.AddTriangle(b, bc, ab);
        mesh.AddTriangle(c, ca, bc);
        mesh.AddTriangle(ab, bc, ca);
    }
    return mesh;
}

Mesh Ball(Vec3 size, bool fine) {
    return (fine ? Refined(Icosahedron()) : Icosahedron()).Scale(size / 2.0f);
}

Mesh Panel(Vec2 size) {
    const float half = size.x / 2;
    return Polygon(std::array{Vec2(-half, 0), Vec2(half, 0), Vec2(half, size.y), Vec2(-half, size.y)});
}

Mesh Disc(float radius, int sides, const Paints& paints) {
    return Lathe(std::array{Vec2(radius, 0), Vec2(0)}, sides).ForEachVertex([&](Vertex& vertex) {
        vertex.color = vertex.position == Vec3(0) ? paints.top : paints.color;
    });
}

/// A flat strip through `pointAt(along, across)`; `along` runs from 0 to 1, and `across` from 1 on the left to -1.
Mesh Ribbon(int steps, bool pointed, auto pointAt) {
    std::array<Ring, 2> edges;
    for (int step = 0; step <= steps; ++step) {
        const float along = static_cast<float>(step) / static_cast<float>(steps);
        // A pointed strip follows an ellipse: no width at the ends, 0.6 at a tenth of the way, 1
        // in the middle.
        const float width = pointed ? std::sqrt(4 * along * (1 - along)) : 1;
        edges[0].push_back(pointAt(along, width));
        edges[1].push_back(pointAt(along, -width));
    }
    return Sheet(edges);
}

Mesh Patch(Vec2 size, const Form& form) {
    return Ribbon(form.pointed ? form.sides : 1, form.pointed,
                  [&](float along, float across) { return Vec3((along - 0.5f) * size.x, 0, across * size.y / 2); });
}

Mesh Arc(Vec3 arc, const Form& form) {
    const float inner = arc.x, outer = arc.y, degrees = arc.z;
    return Ribbon(form.sides, form.pointed, [&](float along, float across) {
        const float angle = glm::radians(degrees * along);
        // Maps `across` from -1 to 1 onto the inner to the outer radius. A pointed arc between 2
        // and 4 therefore has its tips at radius 3.
        return Vec3(std::sin(angle), 0, std::cos(angle)) * engine::Lerp(inner, outer, (across + 1) / 2);
    });
}

// The first kind that is set wins, and a form with none of them becomes lettering.
Mesh Shape(const Form& form, const Paints& paints) {
    if (form.box) return TaperedBox(*form.box, form.taper, paints);
    if (form.cylinder) {
        const float radius = form.cylinder->x, height = form.cylinder->y;
        return Turned(std::array{Vec2(radius, 0), Vec2(radius * form.taper.x, height)}, form, paints);
    }
    if (!form.lathe.empty()) return Turned(form.lathe, form, paints);
    if (!form.prism.empty() && form.depth == 0) return Colored(Polygon(form.prism), paints.color);
    if (!form.prism.empty()) {
        // Here `top` colours the rim, whose normals lie across z, and the flat faces take `color`.
        return TwoToned(Extrude(form.prism, form.depth), paints, [](Vec3 normal) { return std::abs(normal.z) < 0.5f; });
    }
    if (form.disc) return Disc(*form.disc, form.sides, paints);
    if (form.ball) return Colored(Ball(*form.ball, form.fine), paints.color);
    if (!form.beam.empty()) return Colored(Tube(form.beam, form.width * squareToRadius, 4), paints.color);
    if (form.panel) return Colored(Panel(*form.panel), paints.color);
    if (form.patch) return Colored(Patch(*form.patch, form), paints.color);
    if (form.arc) return Colored(Arc(*form.arc, form), paints.color);
    return Colored(Lettering(form.text), paints.color);
}

}  // namespace

Mesh BuildForm(const Form& form, const Paints& paints, Dice dice) {
    return Roughened(Shape(form, paints), form.rough, dice);
}

}  // namespace bake::scenery
