/*
 * Places a shared mesh in the world by its object's transform and resolves a material for each
 * slot. Enabling and disabling add and remove it from the render scene's list, which holds plain
 * pointers.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"

namespace engine {

CONTENT_TYPE(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh || mesh->LocalBounds().IsEmpty()) return {};
    return mesh->LocalBounds().Transformed(transform->LocalToWorld());
}

void MeshRenderer::AppendParts(std::vector<MeshPart>& parts, const Mat4& worldToTarget) const {
    // The rightmost matrix applies first: from the mesh to the world, then to the target.
    const Mat4 matrix = worldToTarget * transform->LocalToWorld();
    for (int slot = 0; slot < SlotCount(); ++slot) {
        parts.push_back({mesh.Get(), static_cast<size_t>(slot), matrix, SharedMaterial(slot)});
    }
}

void MeshRenderer::OnEnable() {
    Service<RenderScene>().meshRenderers.push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(Service<RenderScene>().meshRenderers, this);
}

Handle<Material> MeshRenderer::DefaultMaterial(int slot) const {
    // Without a mesh `SlotCount` is 0, so the range check also guards the dereference.
    const Handle<Material> own = slot >= 0 && slot < SlotCount() ? mesh->Submeshes()[slot].material : nullptr;
    return own ? own : &Service<RenderScene>().plainSurface;
}

}  // namespace engine
