#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace bake {

using engine::Color;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    /// In sRGB. It multiplies the material's colour.
    Color color{};
    Vec2 uv{};
};

/// Its front is the side that cross(b - a, c - a) points to, from which the corners run clockwise.
struct Triangle {
    std::array<Vertex, 3> corners;
    /// Each material of a mesh becomes one slot, and so one draw call.
    std::string material;

    Vec3 Normal() const;
    float Area() const;
};

/// Loose triangles, which are easy to cut and recolour. The writer joins equal corners.
/// The methods chain by reference: keep the end of a chain on a temporary as a value, never as a reference.
struct Mesh {
    std::vector<Triangle> triangles;

    /// Adds a white, flat-shaded triangle, unless it has no area.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    Mesh& Append(const Mesh& other);

    /// Fronts stay outside, also when `matrix` mirrors.
    Mesh& Transform(const Mat4& matrix);
    Mesh& Move(Vec3 offset);
    Mesh& Rotate(Vec3 degrees);
    Mesh& Scale(Vec3 factors);
    /// Adds the mesh's own image on the other side of x = 0.
    Mesh& AddMirrorImage();
    /// Swaps front and back.
    Mesh& Flip();

    /// Gives every triangle this material and colour.
    Mesh& Paint(std::string_view material, Color color = Color::white);
    /// Rounds the normals across edges that bend by less than `creaseDegrees`; 0 shades flat.
    Mesh& Smooth(float creaseDegrees);

    Mesh& ForEachVertex(auto&& visit) {
        for (Triangle& triangle : triangles) {
            for (Vertex& corner : triangle.corners) visit(corner);
        }
        return *this;
    }

    engine::Bounds Bounds() const;
    /// In order of first use, which is the order of the slots.
    std::vector<std::string> Materials() const;
};

/// Scales, then turns, then moves.
Mat4 Pose(Vec3 position, Vec3 degrees = Vec3(0), Vec3 scale = Vec3(1));

}  // namespace bake
