#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal = worldUp;
    Vec2 uv;
    Color32 color;
};

/// The triangles of one material slot: one draw call.
struct Submesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// For a renderer that names no other.
    Handle<Material> material;
};

/// Triangles, whose front is the side from which they run clockwise.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Submesh> submeshes;

    /// Gives each vertex the mean direction of the triangles around it.
    void RecalculateNormals();
};

/// Geometry that renderers share. It never changes: make another to show something else.
class Mesh : public Asset {
public:
    /// "<model>#<node>"; or "<model>" alone, for the first mesh in it.
    static std::unique_ptr<Mesh> Load(const std::string& path);

    /// Throws when an index or a slot is out of range.
    explicit Mesh(Geometry geometry, std::string name = {});

    /// For a mesh of a model, the name of its node.
    const std::string& Name() const override { return name; }

    std::span<const MeshVertex> Vertices() const { return geometry.vertices; }
    std::span<const uint32_t> Indices() const { return geometry.indices; }
    std::span<const Submesh> Submeshes() const { return geometry.submeshes; }
    const Bounds& LocalBounds() const { return bounds; }

private:
    Geometry geometry;
    std::string name;
    Bounds bounds;
};

/// One slot of a mesh, as it goes into a combined one.
struct MeshPart {
    const Mesh* mesh;
    size_t slot;
    Mat4 matrix;
    Handle<Material> material;
};

/// One mesh of all the parts, each moved by its matrix, with one slot for each material.
std::unique_ptr<Mesh> CombineMeshes(std::span<const MeshPart> parts);

}  // namespace engine
