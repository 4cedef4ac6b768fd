/*
 * Shows one catalogue item as a button and turns a tap into a preview, then into equipping if the
 * item is available. SetButton fills a button taken from the pool; OnClick drives the catalogue,
 * the CustomizationManager and the menu in turn. After that the highlight follows the shared
 * selection event, not the tap itself.
 */
#include "game/garage/customization/menu/CustomizationButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/Logger.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/garage/customization/catalogues/Catalogue.h"
#include "game/garage/customization/menu/CustomizationMenu.h"

namespace tarnline {

CONTENT_TYPE(CustomizationButton);
CONTENT_TYPE(CustomizationMenuButtonPool);

void CustomizationButton::Describe(Fields& fields) {
    fields("mainImage", mainImage)("selectedObject", selectedObject)("lockedImage", lockedImage);
    fields.Check(mainImage && selectedObject && lockedImage, "needs mainImage, selectedObject and lockedImage");
}

void CustomizationButton::OnEnable() {
    Listen(GetComponent<Button>()->onClick, &CustomizationButton::OnClick);
    // Each listening button compares the selected item with its own, so the one chosen before
    // drops its highlight by itself.
    Listen(EventManager::OnDummyItemSeleceted,
           [this](Handle<CustomizationItemBase> item, bool, bool) { SelectionHandler(item == customizationItem); });
}

// A pooled button may still wear another item's looks, so each part is set afresh. The item must
// not be null.
void CustomizationButton::SetButton(Handle<CustomizationItemBase> item, int id, bool current, bool def) {
    customizationItem = item;
    customizationID = id;
    isCurrent = current;
    isDefault = def;
    gameObject->name = item->uniqueName;

    mainImage->sprite = item->MainSprite;
    mainImage->color = item->Color;
    mainImage->transform->SetLocalPosition(item->SpriteLocalPosition);
    mainImage->transform->SetLocalScale(item->SpriteScale);
    // A default never shows the lock, and its condition is neither asked nor stored.
    lockedImage->SetActive(!def && !item->Available());
    SelectionHandler(current);
}

void CustomizationButton::OnClick() {
    const CustomizationType kind = customizationItem->CustomizationType;
    const Handle<Catalogue> catalogue = Catalogue::Of(kind);
    // With nothing to preview there is nothing to equip or price either, so the tap ends here.
    if (!catalogue || !catalogue->SelectDummyItem(customizationID, isDefault)) {
        return Logger::Error(this, "Customization item is null!!");
    }
    CustomizationManager::SelectItem(kind, customizationID);

    CustomizationMenu& menu = *CustomizationMenu::Instance;
    // Asked once and ahead of BuyItem, which can rebuild the menu and hand this button back to the
    // pool.
    const bool isAvailable = customizationItem->Available();
    if (isAvailable) menu.BuyItem();
    menu.SetLockedItemInfoText(isAvailable ? "" : customizationItem->UnlockHint());
}

}  // namespace tarnline
