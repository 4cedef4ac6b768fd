/*
 * Builds, checks and merges triangle geometry. A mesh is checked once in its constructor, and
 * later code indexes its vertices without further checks. Loading copies geometry out of a model,
 * while combining gathers the parts material by material, so that the triangles of one slot lie in
 * one unbroken run of indices.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Model.h"

namespace engine {
namespace {

/// Adds the part's triangles, and only the vertices that they use.
void Append(Geometry& combined, const MeshPart& part) {
    constexpr uint32_t unseen = ~0u;
    const Submesh& slot = part.mesh->Submeshes()[part.slot];
    // Under uneven scaling, the matrix for positions would tilt normals off their surface. The
    // inverse transpose keeps them perpendicular, and normalizing afterwards removes the scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.matrix)));
    const size_t first = combined.indices.size();

    // Maps an old vertex index to its new one. Into an empty target, the indices 7, 9, 7 copy two
    // vertices and become 0, 1, 0, so shared vertices stay shared within a part.
    std::vector<uint32_t> places(part.mesh->Vertices().size(), unseen);
    for (uint32_t index : part.mesh->Indices().subspan(slot.firstIndex, slot.indexCount)) {
        if (places[index] == unseen) {
            places[index] = static_cast<uint32_t>(combined.vertices.size());
            MeshVertex& vertex = combined.vertices.emplace_back(part.mesh->Vertices()[index]);
            vertex.position = part.matrix * Vec4(vertex.position, 1);
            vertex.normal = Normalized(normalMatrix * vertex.normal);
        }
        combined.indices.push_back(places[index]);
    }

    // A mirror turns triangles inside out.
    if (glm::determinant(part.matrix) < 0) std::reverse(combined.indices.begin() + first, combined.indices.end());
}

}  // namespace

void Geometry::RecalculateNormals() {
    for (MeshVertex& vertex : vertices) vertex.normal = {};
    // Corners sum the unit-edge cross products of their triangles. Normalizing the edges first
    // keeps a triangle's size from adding weight. An incomplete triple at the end is skipped.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex& a = vertices.at(indices[i]);
        MeshVertex& b = vertices.at(indices[i + 1]);
        MeshVertex& c = vertices.at(indices[i + 2]);
        const Vec3 normal = glm::cross(Normalized(b.position - a.position), Normalized(c.position - a.position));
        for (MeshVertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (MeshVertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
}

// "ship#wing" loads the model "ship" and finds the node "wing". Without a mark, `substr(0, npos)`
// keeps the whole path and the empty node name asks for the first mesh.
std::unique_ptr<Mesh> Mesh::Load(const std::string& path) {
    const size_t mark = path.find('#');
    const std::string node = mark == std::string::npos ? "" : path.substr(mark + 1);
    const Mesh& mesh = Resources::Load<Model>(path.substr(0, mark))->FindMesh(node);
    return std::make_unique<Mesh>(mesh.geometry, mesh.name);
}

Mesh::Mesh(Geometry source, std::string name) : geometry(std::move(source)), name(std::move(name)) {
    for (uint32_t index : geometry.indices) {
        if (index >= geometry.vertices.size()) throw std::out_of_range("a triangle names a vertex that is not there");
        // Only vertices that a triangle uses widen the bounds.
        bounds.Include(geometry.vertices[index].position);
    }
    for (const Submesh& slot : geometry.submeshes) {
        // The sum is made in `size_t`, since in 32 bits a large first index could wrap round to a
        // small number and pass.
        if (slot.indexCount % 3 != 0 || size_t{slot.firstIndex} + slot.indexCount > geometry.indices.size()) {
            throw std::out_of_range("a slot does not hold whole triangles of its mesh");
        }
    }
}

std::unique_ptr<Mesh> CombineMeshes(std::span<const MeshPart> parts) {
    Geometry combined;
    // The first part with a material gathers all that share it; later ones are skipped. Materials
    // A, B, A give two slots: A with parts 0 and 2, then B with part 1.
    for (const MeshPart& leader : parts) {
        if (std::ranges::count(combined.submeshes, leader.material, &Submesh::material)) continue;
        const auto first = static_cast<uint32_t>(combined.indices.size());
        for (const MeshPart& part : parts) {
            if (part.material == leader.material) Append(combined, part);
        }
        combined.submeshes.push_back({first, static_cast<uint32_t>(combined.indices.size()) - first, leader.material});
    }
    return std::make_unique<Mesh>(std::move(combined));
}

}  // namespace engine
