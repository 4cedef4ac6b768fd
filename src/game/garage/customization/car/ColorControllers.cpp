/*
 * Colours a car's parts by copying the look of a catalogue item's material into one material that
 * the controller owns. The renderers share that material, so once assigned they follow each later
 * colour change; only newly mounted wheels must be assigned again.
 */
#include "game/garage/customization/car/ColorControllers.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/events/EventManager.h"
#include "game/garage/customization/car/WheelController.h"
#include "game/garage/customization/catalogues/Catalogues.h"

namespace tarnline {

CONTENT_TYPE(WheelColorController);
CONTENT_TYPE(CaliperController);

void ColorController::OnEnable() {
    Listen(CustomizationObjectBase<items::Colors>::ResetCurrent, &ColorController::Initialize);
}

Handle<Material> ColorController::BaseMaterial() {
    // Cloned on first use, because copying a look into the loaded resource itself would change it
    // for its other users.
    if (!baseMaterial) baseMaterial = Resources::Load<Material>(resource)->Clone();
    return baseMaterial.get();
}

void ColorController::InitializeMaterial(Handle<Material> updatedMaterial) {
    CreatedMaterial = updatedMaterial;
    TakeLook(*updatedMaterial);
}

void ColorController::Initialize() {
    TakeLook(*Catalogue::Of(kind)->CurrentItem().As<items::Colors>()->GetMaterial());
}

void ColorController::UpdateColor() {
    TakeLook(*Catalogue::Of(kind)->DummyItem().As<items::Colors>()->GetMaterial());
}

void ColorController::Colorize(const std::vector<Handle<MeshRenderer>>& renderers) {
    for (const auto& renderer : renderers) renderer->SetSharedMaterial(BaseMaterial());
}

void WheelColorController::OnEnable() {
    // Without the base call the rims would miss `ResetCurrent`.
    ColorController::OnEnable();
    Listen(EventManager::OnWheelsReady, &WheelColorController::ColorizeRims);
}

void WheelColorController::ColorizeRims() {
    // New wheels bring new renderers, so this runs at the start and again whenever wheels are
    // ready.
    if (const auto wheels = GetComponent<WheelController>()) Colorize(wheels->GetWheelRenderers());
}

void CaliperController::Describe(Fields& fields) {
    fields("caliperRenderers", caliperRenderers);
}

}  // namespace tarnline
