#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"
#include "game/garage/customization/CustomizationType.h"

namespace tarnline {

/// Keeps one kind's colour in a material of this car's own.
class ColorController : public Component {
public:
    Handle<Material> BaseMaterial();

    /// Takes on the look of that material.
    void InitializeMaterial(Handle<Material> updatedMaterial);
    /// Shows the equipped colour.
    void Initialize();
    /// Shows the previewed colour.
    void UpdateColor();

    /// The material last handed over by `InitializeMaterial`.
    Handle<Material> CreatedMaterial;

protected:
    ColorController(CustomizationType kind, const char* resource) : kind(kind), resource(resource) {}

    void OnEnable() override;
    /// Gives each its colour, in slot 0.
    void Colorize(const std::vector<Handle<MeshRenderer>>& renderers);

private:
    void TakeLook(const Material& material) { BaseMaterial()->CopyFrom(material); }

    const CustomizationType kind;
    /// The material to start from.
    const char* const resource;
    std::unique_ptr<Material> baseMaterial;
};

/// Colours the rims of whatever the `WheelController` on its object has mounted.
class WheelColorController : public ColorController {
public:
    WheelColorController() : ColorController(CustomizationType::WHEELCOLOR, "QB_CustomizationMaterials/Standard Rim") {}

    void RimColorizeAdapter() { Initialize(); }

private:
    void OnEnable() override;
    void Start() override { ColorizeRims(); }
    void ColorizeRims();
};

class CaliperController : public ColorController {
public:
    CaliperController() : ColorController(CustomizationType::CALIPER, "QB_CustomizationMaterials/Caliper") {}

    void Describe(Fields& fields) override;
    void CaliperColorizeAdapter(Handle<Transform>, int) { Initialize(); }

private:
    void Awake() override { Colorize(caliperRenderers); }

    std::vector<Handle<MeshRenderer>> caliperRenderers;
};

}  // namespace tarnline
