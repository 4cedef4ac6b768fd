/*
 * Swaps the spoiler model under this object for the equipped or the previewed one. `Initialize`
 * and `Upgrade` both compare the item's template with the one placed last, and leave the model
 * alone when it is the same. Otherwise `Place` does the swap and records the template.
 */
#include "game/garage/customization/car/SpoilerController.h"

#include "game/garage/customization/car/CustomizationApplier.h"
#include "game/garage/customization/car/MaterialCloner.h"
#include "game/garage/customization/catalogues/Catalogues.h"

namespace tarnline {

CONTENT_TYPE(SpoilerController);

void SpoilerController::OnEnable() {
    Listen(ChangableSpoilers::ResetCurrent, &SpoilerController::Initialize);
}

void SpoilerController::Initialize() {
    const Handle<GameObject> equipped = ChangableSpoilers::Instance()->CurrentItem()->SpoilerObject;
    if (equipped == latestSpoilerObject) return;
    Place(equipped);
    // The new copy still has its template's pose, which would offset an equipped spoiler from the
    // mount.
    CurrentSpoiler->transform->SetLocalPosition({});
    CurrentSpoiler->transform->SetLocalRotation({});
    CurrentSpoiler->transform->SetLocalScale(Vec3(1));
}

void SpoilerController::Upgrade(int index) {
    const Handle<GameObject> previewed = ChangableSpoilers::Instance()->DummyItem()->SpoilerObject;
    if (previewed == latestSpoilerObject) return;
    if (index == noSpoiler) return Destroy(CurrentSpoiler);
    Place(previewed);
}

void SpoilerController::Place(Handle<GameObject> spoilerObject) {
    Destroy(CurrentSpoiler);
    CurrentSpoiler = Instantiate(spoilerObject, transform);
    latestSpoilerObject = spoilerObject;
    // A fresh copy comes with the shared body material, so it has to be moved to this car's paint
    // after every placement. The cloner is sought among the parents, not through `Instance`, which
    // belongs to the newest car.
    if (const auto cloner = GetComponentInParent<MaterialCloner>()) cloner->ShareBodyPaint(CurrentSpoiler);
}

Handle<CustomizationApplier> SpoilerController::CustomizationApplier() {
    return FindApplier(*this, _customizationApplier);
}

}  // namespace tarnline
