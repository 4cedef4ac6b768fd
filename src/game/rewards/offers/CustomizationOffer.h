#pragma once

#include "game/garage/customization/CustomizationType.h"
#include "game/rewards/offers/OfferBaseClass.h"

namespace tarnline {

class CustomizationItemBase;

/// The offer of one item for the car.
class CustomizationOffer : public OfferBaseClass {
public:
    void Describe(Fields& fields);

    /// Empty for a kind that is never offered, and for an id that its catalogue lacks.
    Handle<CustomizationItemBase> GetItem() const;
    /// The item's tab is open, and the player does not have the item yet.
    bool IsOfferable() const;

    Color GetColor() const override;
    Handle<Sprite> GetSprite() const override;
    Handle<Sprite> GetTabIcon() const override;
    std::string GetTabInfo() const override;
    /// Unlocks the item, and puts it on the car.
    void GetReward() override;
    int GetItemID() const override { return ItemID; }

    tarnline::CustomizationType CustomizationType = tarnline::CustomizationType::NONE;
    /// The index in the catalogue's list.
    int ItemID = 0;
};

}  // namespace tarnline
