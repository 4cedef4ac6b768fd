/*
 * Resolves an offer's kind and index to a catalogue item, tells whether it can be offered,
 * supplies its pictures and text, and grants it. The lookups start from one helper that gives no
 * catalogue for calipers, so the item, icon and text all come back empty for that kind.
 */
#include "game/rewards/offers/CustomizationOffer.h"

#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/garage/customization/catalogues/Catalogue.h"

namespace tarnline {
namespace {

// No offer carries calipers.
Handle<Catalogue> CatalogueOnOffer(CustomizationType kind) {
    return kind == CustomizationType::CALIPER ? Handle<Catalogue>() : Catalogue::Of(kind);
}

// Only paint, wheel colour and window offers need a material made ready; the other kinds pass
// through with no effect.
void ReadyUpMaterial(CustomizationType kind) {
    if (kind == CustomizationType::PAINT) LeagueManager::instance->ReadyUpBodyPaint(true);
    if (kind == CustomizationType::WHEELCOLOR) LeagueManager::instance->ReadyUpWheelColors(true);
    if (kind == CustomizationType::WINDOW) LeagueManager::instance->ReadyUpWindowPaint(true);
}

}  // namespace

void CustomizationOffer::Describe(Fields& fields) {
    OfferBaseClass::Describe(fields);
    fields("CustomizationType", CustomizationType)("ItemID", ItemID);
}

Handle<CustomizationItemBase> CustomizationOffer::GetItem() const {
    const Handle<Catalogue> catalogue = CatalogueOnOffer(CustomizationType);
    // With 12 items, ids 0 to 11 pass. `std::ssize` keeps the comparison signed.
    if (!catalogue || ItemID < 0 || ItemID >= std::ssize(catalogue->GetItemList())) return {};
    return catalogue->GetItemList()[static_cast<size_t>(ItemID)];
}

bool CustomizationOffer::IsOfferable() const {
    const Handle<CustomizationItemBase> item = GetItem();
    // The item is tested first, since `Available` is called through its handle.
    return item && CustomizationManager::Instance->IsTabAvailable(CustomizationType) && !item->Available();
}

Color CustomizationOffer::GetColor() const {
    // Needs an offer whose `GetItem` is not empty, which `IsOfferable` makes sure of; `GetSprite`
    // needs the same.
    return GetItem()->Color;
}

Handle<Sprite> CustomizationOffer::GetSprite() const {
    return GetItem()->MainSprite;
}

Handle<Sprite> CustomizationOffer::GetTabIcon() const {
    const Handle<Catalogue> catalogue = CatalogueOnOffer(CustomizationType);
    return catalogue ? catalogue->CustomizationTypeImage : Handle<Sprite>();
}

std::string CustomizationOffer::GetTabInfo() const {
    const Handle<Catalogue> catalogue = CatalogueOnOffer(CustomizationType);
    return catalogue ? catalogue->CustomizationTypeInfo : std::string();
}

void CustomizationOffer::GetReward() {
    const Handle<CustomizationItemBase> item = GetItem();
    // An item is found only through a catalogue, so this one test also covers the catalogue used
    // below.
    if (!item) return;
    const Handle<Catalogue> catalogue = CatalogueOnOffer(CustomizationType);
    ReadyUpMaterial(CustomizationType);
    // `BuyDummyItem` takes no id, so the item has to be selected as the dummy before it is bought.
    catalogue->SelectDummyItem(ItemID, false);
    CustomizationManager::SelectItem(CustomizationType, ItemID);
    catalogue->BuyDummyItem();
    item->UnlockedViaOffer();
}

}  // namespace tarnline
