/*
 * Loads model files and walks their node trees, either to build matching game objects or to find a
 * mesh. Both walks are recursive and visit a node before its children.
 */
#include "engine/render/Model.h"

#include "engine/assets/Files.h"
#include "engine/render/GlbReader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Service.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::string FileOf(const std::string& path) {
    return fmt::format("models/{}.glb", path);
}

// Each object takes its parent's layer, so the layer of the outermost parent reaches the whole
// tree. A node without a mesh still becomes an object, because its transform carries its children.
void Build(const std::vector<Model::Node>& nodes, GameObject& parent) {
    for (const Model::Node& node : nodes) {
        GameObject& object = Service<World>().CreateDormant(node.name, &MakeObject<Transform>, parent.transform);
        object.layer = parent.layer;
        object.transform->SetLocalPosition(node.position);
        object.transform->SetLocalRotation(node.rotation);
        object.transform->SetLocalScale(node.scale);
        if (node.mesh) object.AddComponent<MeshRenderer>()->mesh = node.mesh;
        Build(node.children, object);
    }
}

// A node's descendants are searched before its next sibling, so with duplicate names a deep match
// can win over a later top node. An empty name matches any node that has a mesh.
const Mesh* FirstMesh(const std::vector<Model::Node>& nodes, std::string_view name) {
    for (const Model::Node& node : nodes) {
        if (node.mesh && (name.empty() || node.name == name)) return node.mesh.Get();
        if (const Mesh* below = FirstMesh(node.children, name)) return below;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Model> Model::Load(const std::string& path) {
    const std::string file = FileOf(path);
    return ReadGlb(Service<Files>().Read(file), file);
}

void Model::BuildUnder(GameObject& parent) const {
    Build(nodes, parent);
}

const Mesh& Model::FindMesh(std::string_view nodeName) const {
    const Mesh* mesh = FirstMesh(nodes, nodeName);
    if (!mesh) throw ContentError(fmt::format("{}: no node \"{}\" with a mesh", FileOf(Name()), nodeName));
    return *mesh;
}

}  // namespace engine
