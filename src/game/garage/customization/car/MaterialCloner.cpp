/*
 * Gives a car its own copies of the body, rim and window materials, each made when it is first
 * asked for. Waking publishes the component in `Instance` and sweeps the car's renderers,
 * replacing the shared body material with the copy. The sweep does not touch rims or windows.
 */
#include "game/garage/customization/car/MaterialCloner.h"

#include "engine/render/MeshRenderer.h"

namespace tarnline {

CONTENT_TYPE(MaterialCloner);

void MaterialCloner::Describe(Fields& fields) {
    fields("bodyMaterial", body.original)("rimMaterial", rim.original)("windowMaterial", window.original);
    fields.Check(body.original && rim.original && window.original, "needs all three materials");
}

void MaterialCloner::Awake() {
    Instance = this;
    ShareBodyPaint(gameObject);
}

Handle<Material> MaterialCloner::Cloned::Copy() {
    // Later calls get the same clone, so a change to it shows in every slot that holds it.
    if (!clone) clone = original->Clone();
    return clone.get();
}

Handle<Material> MaterialCloner::GetMaterial(CustomizationType type) {
    switch (type) {
        case CustomizationType::PAINT: return GetBodyMaterial();
        case CustomizationType::WHEELCOLOR: return GetRimMaterial();
        case CustomizationType::WINDOW: return GetWindowMaterial();
        default: return {};
    }
}

void MaterialCloner::ShareBodyPaint(Handle<GameObject> part) {
    for (const auto& renderer : part->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
            // A slot that already holds the copy no longer matches, so sweeping a part twice does
            // no harm.
            if (renderer->SharedMaterial(slot) == body.original) renderer->SetSharedMaterial(GetBodyMaterial(), slot);
        }
    }
}

}  // namespace tarnline
