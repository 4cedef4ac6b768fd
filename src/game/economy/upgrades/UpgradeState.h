#pragma once

#include "game/economy/upgrades/UpgradeTypes.h"

namespace tarnline {

struct UpgradeBase {
    int level = 0;
    /// The price of the next level.
    double cost = 0;
    /// For stamina: seconds of drift a level.
    float effectRatio = 0;
    /// Nothing enforces it.
    int maxLevel = 0;

    bool CheckMaxLevel() const { return level >= maxLevel; }
    void Describe(auto& fields) {
        fields("level", level)("cost", cost)("effectRatio", effectRatio)("maxLevel", maxLevel);
    }
};

struct PowerUpgrade : UpgradeBase {};
struct StaminaUpgrade : UpgradeBase {};

struct IncomeUpgrade : UpgradeBase {
    float defaultValue = 0;
    /// The coins of one tick, before all multipliers. The stored one lags a level, and is worked out again on load.
    float currentValue = 0;
    float increaseValue = 0;

    void UpdateValue(int steps) { currentValue = defaultValue + increaseValue * static_cast<float>(steps); }
    void Describe(auto& fields) {
        UpgradeBase::Describe(fields);
        fields("defaultValue", defaultValue)("currentValue", currentValue)("increaseValue", increaseValue);
    }
};

/// One league's upgrades.
struct UpgradeState {
    IncomeUpgrade incomeUpgrade;
    PowerUpgrade powerUpgrade;
    StaminaUpgrade staminaUpgrade;

    /// Null for a value that is no type.
    UpgradeBase* Find(UpgradeTypes type);
    /// Throws for values that no play can lead to.
    void Validate() const;
    void Describe(auto& fields) {
        fields("incomeUpgrade", incomeUpgrade)("powerUpgrade", powerUpgrade)("staminaUpgrade", staminaUpgrade);
    }
};

}  // namespace tarnline
