/*
 * Keeps the painted slots of a car on one body material, and applies the equipped or previewed
 * paint and decal to it. `InitializeMaterials` must hand the material over first, because a slot
 * without one ignores later resets. After that, `Initialize` answers the paint catalogue's
 * `ResetCurrent`, while `Paint` and `TexturePaint` each mix one previewed item with one equipped
 * item.
 */
#include "game/garage/customization/car/PaintController.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/util/Logger.h"
#include "game/garage/customization/car/CustomizationApplier.h"
#include "game/garage/customization/catalogues/Catalogues.h"

namespace tarnline {

CONTENT_TYPE(VehiclePaint);
CONTENT_TYPE(PaintController);

void VehiclePaint::Describe(Fields& fields) {
    fields("renderer", renderer)("materialIndex", materialIndex);
}

void VehiclePaint::InitializeMaterial(Handle<Material> updatedMaterial) {
    createdMaterial = updatedMaterial;
    UpdatePaint();
    TexturesSO::Instance()->CurrentItem()->GetTexture(createdMaterial);
}

void VehiclePaint::Initialize() {
    if (!createdMaterial) return;
    // The result is dropped: the call counts for what it does, and the slot goes on with the
    // material that it was handed.
    ColorsSO::Instance()->CurrentItem()->GetMaterial();
    InitializeMaterial(createdMaterial);
}

void VehiclePaint::UpdatePaint() {
    // A slot without a renderer is reported and skipped, so the other slots are still painted.
    if (!renderer) return Logger::Error(transform, "Body renderer is not selected for this painter!");
    if (createdMaterial) renderer->SetSharedMaterial(createdMaterial, materialIndex);
}

void PaintController::Describe(Fields& fields) {
    fields("Paints", Paints)("DefaultID", DefaultID)("BaseBodyMaterial", BaseBodyMaterial);
}

void PaintController::OnEnable() {
    Listen(ColorsSO::ResetCurrent, &PaintController::Initialize);
}

void PaintController::InitializeMaterials(Handle<Material> updatedMaterial) {
    for (const auto& slot : Paints) slot->InitializeMaterial(updatedMaterial);
}

void PaintController::Initialize() {
    for (const auto& slot : Paints) slot->Initialize();
}

void PaintController::Paint() {
    // The argument runs first, so the paint's `GetMaterial` is done before the decal is applied to
    // the material that it returns.
    TexturesSO::Instance()->CurrentItem()->GetTexture(ColorsSO::Instance()->DummyItem()->GetMaterial());
    UpdatePaints();
}

void PaintController::TexturePaint() {
    TexturesSO::Instance()->DummyItem()->GetTexture(ColorsSO::Instance()->CurrentItem()->GetMaterial());
    UpdatePaints();
}

void PaintController::Reset() {
    constexpr const char* slotName = "Paint_1";
    const Handle<Transform> child = transform->Find(slotName);
    // The whole list is replaced, so a car with three slots ends up with one. A slot created here
    // has no renderer yet, and `UpdatePaint` reports that until one is set.
    Paints = {child ? child->GetComponent<VehiclePaint>()
                    : GameObject::Create(slotName, transform)->AddComponent<VehiclePaint>()};
}

void PaintController::UpdatePaints() {
    for (const auto& slot : Paints) slot->UpdatePaint();
}

Handle<CustomizationApplier> VehiclePaint::CustomizationApplier() {
    return FindApplier(*this, _customizationApplier);
}

}  // namespace tarnline
