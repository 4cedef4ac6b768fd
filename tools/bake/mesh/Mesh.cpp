/*
 * Edits a mesh as loose triangles, in place, with most steps returning the mesh so that calls
 * chain. Two kinds of normal meet here: the one that the order of the corners gives, and those
 * stored in the corners for shading. A step that reverses one must turn the other too. Smooth
 * reads the first kind and overwrites the second, so it belongs after the last triangle is added.
 */
#include "bake/mesh/Mesh.h"

#include <map>

#include <glm/gtc/matrix_transform.hpp>

namespace bake {
namespace {

// Below this area the cross product is too short to give a dependable direction.
constexpr float smallestArea = 1e-9f;
// Corners weld when they round to the same cell, about 0.00012 units wide.
constexpr float weldCellsPerUnit = 8192;

// Its length is twice the area and it points to the front, so both Normal and Area rest on it.
Vec3 Cross(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return glm::cross(b.position - a.position, c.position - a.position);
}

std::array<long, 3> WeldCell(Vec3 position) {
    const Vec3 cell = position * weldCellsPerUnit;
    return {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
}

float CornerAngle(const Triangle& triangle, size_t corner) {
    const auto towards = [&](size_t step) {
        return engine::Normalized(triangle.corners[(corner + step) % 3].position - triangle.corners[corner].position);
    };
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(towards(1), towards(2)), -1.0f, 1.0f));
}

}  // namespace

Vec3 Triangle::Normal() const {
    return Area() > 0 ? glm::normalize(Cross(*this)) : engine::worldUp;
}

float Triangle::Area() const {
    return glm::length(Cross(*this)) / 2;
}

void Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    Triangle triangle{{Vertex{a}, Vertex{b}, Vertex{c}}, {}};
    if (triangle.Area() < smallestArea) return;
    for (Vertex& corner : triangle.corners) corner.normal = triangle.Normal();
    triangles.push_back(std::move(triangle));
}

// The corners must run round the quad. When two neighbours coincide, one half has no area and is
// dropped while the other stays, which is how Lathe closes a pole.
void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

// `other` must not be this mesh, as a vector cannot insert a range of itself.
Mesh& Mesh::Append(const Mesh& other) {
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    return *this;
}

Mesh& Mesh::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals upright on their surface under uneven scaling; a scale
    // of 0 has no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    ForEachVertex([&](Vertex& vertex) {
        vertex.position = matrix * engine::Vec4(vertex.position, 1);
        vertex.normal = engine::Normalized(normalMatrix * vertex.normal);
    });
    // A mirroring matrix has a negative determinant and would turn every front inwards, so
    // swapping two corners turns it back.
    if (glm::determinant(matrix) < 0) {
        for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    }
    return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
    return ForEachVertex([&](Vertex& vertex) { vertex.position += offset; });
}

Mesh& Mesh::Rotate(Vec3 degrees) {
    return Transform(Pose(Vec3(0), degrees));
}

Mesh& Mesh::Scale(Vec3 factors) {
    return Transform(Pose(Vec3(0), Vec3(0), factors));
}

Mesh& Mesh::AddMirrorImage() {
    return Append(Mesh(*this).Scale({-1, 1, 1}));
}

Mesh& Mesh::Flip() {
    for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    return ForEachVertex([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Mesh& Mesh::Paint(std::string_view material, Color color) {
    for (Triangle& triangle : triangles) triangle.material = material;
    return ForEachVertex([&](Vertex& vertex) { vertex.color = color; });
}

// The first pass gathers the faces that meet at each welded position, the second averages them for
// each corner.
Mesh& Mesh::Smooth(float creaseDegrees) {
    struct Face {
        Vec3 normal;
        float weight;
    };
    std::map<std::array<long, 3>, std::vector<Face>> facesAt;
    for (const Triangle& triangle : triangles) {
        for (size_t i = 0; i < 3; ++i) {
            // Weighting by angle makes the split of a quad harmless: two halves of 45 degrees
            // count as much as one corner of 90.
            facesAt[WeldCell(triangle.corners[i].position)].push_back({triangle.Normal(), CornerAngle(triangle, i)});
        }
    }
    const float leastAgreement = std::cos(glm::radians(creaseDegrees));
    for (Triangle& triangle : triangles) {
        const Vec3 own = triangle.Normal();
        for (Vertex& corner : triangle.corners) {
            Vec3 sum{0};
            for (const Face& face : facesAt[WeldCell(corner.position)]) {
                if (glm::dot(face.normal, own) >= leastAgreement) sum += face.normal * face.weight;
            }
            // At 0 degrees the limit is 1, which even the face's own normal can miss by rounding;
            // the sum then stays zero.
            corner.normal = glm::length(sum) > 0 ? glm::normalize(sum) : own;
        }
    }
    return *this;
}

engine::Bounds Mesh::Bounds() const {
    engine::Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& corner : triangle.corners) bounds.Include(corner.position);
    }
    return bounds;
}

std::vector<std::string> Mesh::Materials() const {
    std::vector<std::string> materials;
    for (const Triangle& triangle : triangles) {
        if (std::ranges::find(materials, triangle.material) == materials.end()) materials.push_back(triangle.material);
    }
    return materials;
}

Mat4 Pose(Vec3 position, Vec3 degrees, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(engine::FromEuler(degrees)), scale);
}

}  // namespace bake
