#pragma once

#include "engine/render/Mesh.h"

namespace engine {

class GameObject;

/// A tree of named meshes, from models/<path>.glb.
class Model : public Asset {
public:
    struct Node {
        std::string name;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        Handle<Mesh> mesh;
        std::vector<Node> children;
    };

    /// Throws a `ContentError` that names the file when it is missing or damaged.
    static std::unique_ptr<Model> Load(const std::string& path);

    /// Makes a child of `parent` for each top node. The parent must not have woken yet.
    void BuildUnder(GameObject& parent) const;

    /// The mesh of the first node of that name, or with no name the first mesh. Throws a `ContentError` for none.
    const Mesh& FindMesh(std::string_view nodeName) const;

    std::vector<Node> nodes;
    std::vector<std::unique_ptr<Mesh>> meshes;
    /// For the slots whose name is not in content/materials.
    std::vector<std::unique_ptr<Material>> materials;
};

}  // namespace engine
