#pragma once

#include "game/core/storage/SubjectBase.h"
#include "game/economy/upgrades/UpgradeState.h"

namespace tarnline {

/// Holds the upgrade record of the league that was loaded last.
class UpgradeStateSaver : public SubjectBase<UpgradeState> {
public:
    static inline Handle<UpgradeStateSaver> Instance;

    void LoadWithKey(std::string key);
    UpgradeState& GetState();
    /// False from the start of a move until its load.
    bool HoldsCurrentLeague() const;

    // Each takes the new level and the price of the one after it, reports, and saves.
    void UpgradePower(int value, double cost) { Store(UpgradeTypes::Power, value, cost); }
    void UpgradeIncome(int value, double cost) { Store(UpgradeTypes::Income, value, cost); }
    void UpgradeStamina(int value, double cost) { Store(UpgradeTypes::Stamina, value, cost); }

    /// Read by nothing.
    bool autoLoad = true;

private:
    void Awake() override;
    void Start() override;
    void OnLoadComplete() override;
    void ZeroizeData() override;
    void UseCurrentLeagueUnlessKeyed();
    void Store(UpgradeTypes type, int level, double cost);
};

}  // namespace tarnline
