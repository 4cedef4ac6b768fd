/*
 * Looks up and checks the upgrades of one league; `Find` returns a pointer into the state itself,
 * so what a caller writes through it changes that state, and it is valid no longer than the state
 * is.
 */
#include "game/economy/upgrades/UpgradeState.h"

#include <cmath>
#include <stdexcept>

namespace tarnline {

UpgradeBase* UpgradeState::Find(UpgradeTypes type) {
    switch (type) {
        case UpgradeTypes::Power: return &powerUpgrade;
        case UpgradeTypes::Income: return &incomeUpgrade;
        case UpgradeTypes::Stamina: return &staminaUpgrade;
    }
    return nullptr;
}

void UpgradeState::Validate() const {
    const auto isSound = [](const UpgradeBase& upgrade) {
        // A cost of NaN is refused too, because NaN >= 0 is false.
        return upgrade.level >= 0 && upgrade.cost >= 0 && std::isfinite(upgrade.effectRatio);
    };
    const bool hasIncome = std::isfinite(incomeUpgrade.defaultValue) && std::isfinite(incomeUpgrade.increaseValue);
    if (!isSound(incomeUpgrade) || !isSound(powerUpgrade) || !isSound(staminaUpgrade) || !hasIncome) {
        throw std::runtime_error("an upgrade is negative, or no number");
    }
}

}  // namespace tarnline
