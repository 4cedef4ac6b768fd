/*
 * Puts a tint material on a car's windows. `InitializeMaterial` shows the material it is given and
 * from then on lets `Initialize` answer `ResetCurrent` with the equipped tint. `UpdateColor` shows
 * the previewed tint without waiting for that material.
 */
#include "game/garage/customization/car/WindowController.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/garage/customization/catalogues/Catalogues.h"

namespace tarnline {

CONTENT_TYPE(WindowController);

void WindowController::Describe(Fields& fields) {
    fields("windowRenderers", windowRenderers)("index", index);
    fields.Check(!windowRenderers.empty(), "needs windowRenderers");
}

void WindowController::OnEnable() {
    Listen(Windows::ResetCurrent, &WindowController::Initialize);
}

void WindowController::InitializeMaterial(Handle<Material> updatedMaterial) {
    createdMaterial = updatedMaterial;
    Show(createdMaterial);
}

void WindowController::Initialize() {
    if (createdMaterial) Show(Windows::Instance()->CurrentItem()->GetMaterial());
}

void WindowController::UpdateColor() {
    Show(Windows::Instance()->DummyItem()->GetMaterial());
}

void WindowController::Show(Handle<Material> material) {
    // The first renderer is the pattern: its slot is changed, then its whole list goes to the
    // others. With `index` 1, a list of frame and glass becomes frame and tint on every window, so
    // all of them need the same slot layout.
    windowRenderers.front()->SetSharedMaterial(material, index);
    const auto materials = windowRenderers.front()->SharedMaterials();
    for (const auto& renderer : windowRenderers) renderer->SetSharedMaterials(materials);
}

}  // namespace tarnline
