#pragma once

#include "game/Prelude.h"

namespace tarnline {

class CustomizationApplier;

/// One painted slot of a renderer.
class VehiclePaint : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hands it the car's body material. Until then the slot keeps what it was built with.
    void InitializeMaterial(Handle<Material> updatedMaterial);
    /// Shows the equipped paint and decal.
    void Initialize();
    /// Puts the body material back into the slot.
    void UpdatePaint();
    /// The car that it belongs to. Nothing in the game asks.
    Handle<tarnline::CustomizationApplier> CustomizationApplier();
    Handle<tarnline::CustomizationApplier> _customizationApplier;

private:
    Handle<MeshRenderer> renderer;
    int materialIndex = 0;
    Handle<Material> createdMaterial;
};

/// The paint and the decal, which are both on the car's one body material.
class PaintController : public Component {
public:
    void Describe(Fields& fields) override;

    void InitializeMaterials(Handle<Material> updatedMaterial);
    void Initialize();
    /// Shows the previewed paint under the equipped decal.
    void Paint();
    /// Shows the previewed decal over the equipped paint.
    void TexturePaint();
    /// Puts the body material back into every slot.
    void UpdatePaints();
    /// For a tool that sets a car up: leaves one slot, that of the child "Paint_1", which is made if it is missing.
    void Reset();

    /// The car's own paint in the catalogue.
    int DefaultID = 0;
    /// Kept for the tools that set a car up; painting works on the slots.
    Handle<Material> BaseBodyMaterial;

private:
    void OnEnable() override;

    std::vector<Handle<VehiclePaint>> Paints;
};

}  // namespace tarnline
