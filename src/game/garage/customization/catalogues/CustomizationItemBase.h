#pragma once

#include "game/Prelude.h"
#include "game/economy/leagues/Leagues.h"
#include "game/garage/customization/CardType.h"
#include "game/garage/customization/CustomizationType.h"

namespace tarnline {

/// Something that a car can wear. Once it is available, it is so in every league and for good.
class CustomizationItemBase : public Object {
public:
    const std::string& Name() const override { return uniqueName; }
    void Describe(Fields& fields) override;

    /// Free, given by an offer, or won. Stores the answer when it has to ask the league or the tuning.
    bool Available() const;
    /// Stores the answer, and calls `UnlockItem` when a stored "no" turns into a "yes".
    void SetAvailable(bool value, bool select = false) const;
    /// A kind's chance to act on an item that has just become available; the kinds here need none.
    virtual void UnlockItem(const std::string& /*name*/, bool /*select*/) const {}
    bool UnlockedWithOffer() const;
    void UnlockedViaOffer() const;
    /// Tells the player how to win it. Empty for an item that only an offer gives.
    std::string UnlockHint() const;

    /// A stored key: unique over all catalogues, and never to be changed.
    std::string uniqueName;
    bool available = false;
    /// Won with the race that takes `unlockLeague` past `unlockLeagueLevel`.
    bool unlockWin = false;
    Leagues unlockLeague = Leagues::Bronze;
    int unlockLeagueLevel = 0;
    /// Comes with a tuning. `unlockWin` overrules it.
    bool unlockTuning = false;
    Leagues unlockTuningLeague = Leagues::Bronze;
    int unlockTuningId = 0;

    // The catalogue sets these two.
    /// Its place in the catalogue; for a league's default, that league's id.
    int SaveID = 0;
    tarnline::CustomizationType CustomizationType = CustomizationType::NONE;

    // Its picture on a button of the menu.
    Handle<Sprite> MainSprite;
    engine::Color Color;
    Vec3 SpriteLocalPosition;
    Vec3 SpriteScale{1};
    tarnline::CardType CardType = CardType::COMMON;
};

}  // namespace tarnline
