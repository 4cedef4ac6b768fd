#pragma once

#include "game/Prelude.h"
#include "game/economy/upgrades/UpgradeState.h"
#include "game/rewards/RewardedType.h"

namespace tarnline {

/// A league's upgrade balance, and the step that buys a level. The caller has taken the price.
class UpgradeSettings : public UniqueAsset<UpgradeSettings> {
public:
    static constexpr std::string_view resourcePath = "Settings/UpgradeSettings";
    void Describe(Fields& fields) override;

    /// The record in use: that of the league that was loaded last.
    static UpgradeState& GetData();
    /// Null for a value that is no type.
    UpgradeBase* GetUpgrade(UpgradeTypes type);

    /// Always on the record in use, so that a level which lands during a move goes to the league that earned it.
    static void Upgrade(UpgradeTypes type);
    static void UpgradePower();
    static void UpgradeIncome();
    static void UpgradeStamina();
    static void TemporaryUpgrade(RewardedType type);

    /// Takes the record in use as this league's.
    void UpdateCurrentStateForLeague();
    /// Shows the first-run values, apart from the record in use.
    void ResetUpgradeSettings();

    /// This league's record as it was last loaded; the record in use until then.
    const UpgradeState& State() const { return state ? *state : GetData(); }
    bool IsRewardedButtonAvailable() const { return IsAnyPowerUpHigherThanX(rewardLevel); }
    /// At least `x`, despite the name.
    bool IsAnyPowerUpHigherThanX(int x) const;
    double GetMinUpgradeCost() const;
    double GetAverageCost() const { return TotalUpgradeCost() / 3; }
    double TotalUpgradeCost() const;
    int GetPowerUpgradeLevel() const { return State().powerUpgrade.level; }
    bool CheckMaxLevel(RewardedType type) const;

    static float UpgradeValue(float f) { return f + f * growth; }
    static double UpgradeCost(double f) { return f + f * growth; }

    UpgradeState initialState;

private:
    /// Single precision also for costs: stored prices have grown by exactly this.
    static constexpr float growth = 0.1f;

    std::shared_ptr<UpgradeState> state;
    /// From this level on, an upgrade can be had for an advert.
    int rewardLevel = 5;
};

}  // namespace tarnline
