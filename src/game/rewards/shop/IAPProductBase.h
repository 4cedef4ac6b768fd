#pragma once

#include "game/Prelude.h"
#include "game/rewards/shop/ShopReward.h"

namespace tarnline {

enum class PriceType { GAMEGOLD };

/// Something that the shop sells for gold.
class IAPProductBase : public Asset {
public:
    void Describe(Fields& fields) override;

    double GetOldPrice() const { return oldPriceANDROID; }
    double GetNewPrice() const { return priceANDROID; }
    std::string PriceText() const;

    /// Also the prefix of its stored keys, so it must be unique and must never change.
    std::string packName;
    PriceType priceType = PriceType::GAMEGOLD;
    /// Gold. A fraction counts for whether it is affordable, but is not charged.
    double priceANDROID = 0;
    double oldPriceANDROID = 0;
    ShopRewards rewards;
    std::string description;
    /// Its picture in the confirm dialog.
    Handle<GameObject> productIconPrefab;
    std::string gaEventName;
};

class IAPProduct : public IAPProductBase {};
class IAPProductPack : public IAPProductBase {};

/// A boost of the garage's income.
class IAPTimerProduct : public IAPProductBase {
public:
    void Describe(Fields& fields) override;

    /// "(30m)"
    std::string TimeText() const { return fmt::format("({}m)", time); }

    /// Minutes.
    int time = 0;
};

}  // namespace tarnline
