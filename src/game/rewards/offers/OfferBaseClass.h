#pragma once

#include "game/rewards/offers/OfferBase.h"

namespace tarnline {

/// One entry of the draw of offers.
class OfferBaseClass {
public:
    virtual ~OfferBaseClass() = default;

    void Describe(Fields& fields) { fields("Percentage", Percentage)("OfferBase", OfferBase); }

    virtual void ClearPercentage() { Percentage = 0; }
    virtual void AddPercentage(float amount) { Percentage += amount; }

    // What the bonus screen shows and grants for an offer of an item.
    virtual Color GetColor() const { return {0, 0, 0, 0}; }
    virtual Handle<Sprite> GetSprite() const { return {}; }
    virtual Handle<Sprite> GetTabIcon() const { return {}; }
    virtual std::string GetTabInfo() const { return {}; }
    virtual void GetReward() {}
    virtual int GetItemID() const { return 0; }

    /// The weight in the draw. All of them add up to about 100.
    float Percentage = 0;
    /// The prop, whose type is the offer's kind.
    Handle<tarnline::OfferBase> OfferBase;
};

/// An offer that is always in the draw.
class CommonOffer : public OfferBaseClass {};

}  // namespace tarnline
