#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    Bounds WorldBounds() const override;
    int SlotCount() const override { return mesh ? static_cast<int>(mesh->Submeshes().size()) : 0; }

    /// Adds each slot as it is drawn now, for `CombineMeshes`. `worldToTarget` leads to the combined mesh's space.
    void AppendParts(std::vector<MeshPart>& parts, const Mat4& worldToTarget = Mat4(1)) const;

    /// Empty draws nothing.
    Handle<Mesh> mesh;

private:
    void OnEnable() override;
    void OnDisable() override;
    Handle<Material> DefaultMaterial(int slot) const override;
};

}  // namespace engine
