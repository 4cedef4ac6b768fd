/*
 * Colours the sprites under a car and switches its shadow the opposite way. The equipped colour
 * comes in through `Initialize`, which also answers the catalogue's `ResetCurrent`, and the
 * previewed one through `UpdateNeon`; both end in `Show`. `UpdateNeon` reads the previewed item
 * untested, so one must have been selected first.
 */
#include "game/garage/customization/car/NeonController.h"

#include "engine/render/SpriteRenderer.h"
#include "game/garage/customization/car/CustomizationApplier.h"
#include "game/garage/customization/catalogues/Catalogues.h"

namespace tarnline {

CONTENT_TYPE(NeonController);

void NeonController::Describe(Fields& fields) {
    fields("neonSpriteRenderers", neonSpriteRenderers)("shadowObject", shadowObject);
    fields.Check(!neonSpriteRenderers.empty() && shadowObject, "needs neonSpriteRenderers and a shadowObject");
}

void NeonController::OnEnable() {
    Listen(Neons::ResetCurrent, &NeonController::Initialize);
}

void NeonController::Initialize() {
    Show(Neons::Instance()->CurrentItem()->NeonColor);
}

void NeonController::UpdateNeon(int /*index*/) {
    Show(Neons::Instance()->DummyItem()->NeonColor);
}

void NeonController::Show(Color color) {
    // Alpha alone decides: red with alpha 0 hides the sprites and brings the shadow back, while
    // any other alpha counts as lit.
    const bool isLit = color.a != 0;
    for (const auto& renderer : neonSpriteRenderers) {
        renderer->color = color;
        renderer->SetEnabled(isLit);
    }
    shadowObject->SetActive(!isLit);
}

Handle<CustomizationApplier> NeonController::CustomizationApplier() {
    return FindApplier(*this, _customizationApplier);
}

}  // namespace tarnline
