#pragma once

#include "game/Prelude.h"

namespace tarnline {

class WindowController : public Component {
public:
    void Describe(Fields& fields) override;

    void InitializeMaterial(Handle<Material> updatedMaterial);
    /// Shows the equipped tint, once a material has been handed over.
    void Initialize();
    /// Shows the previewed tint.
    void UpdateColor();

private:
    void OnEnable() override;
    void Show(Handle<Material> material);

    std::vector<Handle<MeshRenderer>> windowRenderers;
    /// The slot of the glass.
    int index = 0;
    Handle<Material> createdMaterial;
};

}  // namespace tarnline
