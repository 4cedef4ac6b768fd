/*
 * Mounts one wheel model on all of a car's holders and keeps track of the renderers that belong to
 * it. `Initialize` takes the equipped item and `UpdateWheel` the previewed one; both pass through
 * `Mount`, which lets each holder swap its wheel and then announces that the wheels are ready.
 * `GetWheelRenderers` joins the holders' lists, which are rebuilt at every swap, so a list fetched
 * earlier goes stale.
 */
#include "game/garage/customization/car/WheelController.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/events/EventManager.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/garage/customization/car/CustomizationApplier.h"
#include "game/garage/customization/catalogues/Catalogues.h"

namespace tarnline {

CONTENT_TYPE(WheelHolder);
CONTENT_TYPE(WheelController);

void WheelHolder::Awake() {
    // The holder needs at least one child here, since the renderers are read from it at once.
    CurrentWheel = transform->GetChild(0);
    UpdateMeshRenderers();
}

void WheelHolder::ChangeWheel(Handle<GameObject> wheelObject, float scaleMultiplier) {
    if (wheelObject == latestWheelObject) return;
    // Leaving before `latestWheelObject` is set means that the same wheel can still be mounted
    // once the tab opens.
    if (!CustomizationManager::Instance->IsTabAvailable(CustomizationType::WHEEL)) return;

    if (CurrentWheel) Destroy(CurrentWheel->gameObject);
    CurrentWheel = Instantiate(wheelObject, transform)->transform;
    CurrentWheel->SetLocalPosition({});
    CurrentWheel->SetLocalRotation({});
    CurrentWheel->SetLocalScale(Vec3(scaleMultiplier));
    latestWheelObject = wheelObject;
    // The old list points into the wheel just destroyed, so it must be rebuilt after
    // `CurrentWheel` changes.
    UpdateMeshRenderers();
}

void WheelHolder::UpdateMeshRenderers() {
    MeshRenderers.clear();
    for (const Transform* child : CurrentWheel->Children()) {
        if (child->gameObject->IsActiveSelf()) MeshRenderers.push_back(child->GetComponent<MeshRenderer>());
    }
}

void WheelController::Describe(Fields& fields) {
    fields("wheelHolders", wheelHolders)("scaleMultiplier", scaleMultiplier)("DefaultWheelID", DefaultWheelID);
}

void WheelController::Awake() {
    // The first controller keeps the place while it lives; a later one takes it only when the
    // handle is empty.
    if (!Instace) Instace = this;
}

void WheelController::OnEnable() {
    Listen(Wheels::ResetCurrent, &WheelController::Initialize);
}

void WheelController::Initialize() {
    Mount(Wheels::Instance()->CurrentItem()->WheelObject);
}

void WheelController::UpdateWheel(int /*wheelIndex*/) {
    Mount(Wheels::Instance()->DummyItem()->WheelObject);
}

void WheelController::Mount(Handle<GameObject> wheelObject) {
    for (const auto& holder : wheelHolders) holder->ChangeWheel(wheelObject, scaleMultiplier);
    // Sent even when no holder changed anything, as with the same wheel again or a closed tab.
    EventManager::instance->WheelsReady();
}

std::vector<Handle<MeshRenderer>> WheelController::GetWheelRenderers() const {
    std::vector<Handle<MeshRenderer>> all;
    for (const auto& holder : wheelHolders) std::ranges::copy(holder->MeshRenderers, std::back_inserter(all));
    return all;
}

Handle<CustomizationApplier> WheelController::CustomizationApplier() {
    return FindApplier(*this, _customizationApplier);
}

}  // namespace tarnline
