#pragma once

#include "bake/mesh/Mesh.h"

namespace bake {

/// Becomes one object in the game, with a renderer when its mesh has triangles.
struct Node {
    std::string name{};
    Mesh mesh{};
    Vec3 position{0};
    /// Euler angles in degrees.
    Vec3 rotation{0};
    Vec3 scale{1};
    std::vector<Node> children{};

    /// The reference lasts until the next child is added.
    Node& Add(Node child) { return children.emplace_back(std::move(child)); }

    /// This node and all below it as one mesh, in its parent's space.
    Mesh Flattened() const;
};

struct Model {
    /// These become the children of the object that names the model.
    std::vector<Node> nodes;

    Mesh Flattened() const;
};

}  // namespace bake
