/*
 * Turns what the car earns per tick into coins per second: the listeners keep the latest values,
 * and the getters divide on demand.
 */
#include "game/economy/income/IncomePerSecondCalculator.h"

#include "game/economy/upgrades/UpgradeSettings.h"

namespace tarnline {

float IncomePerSecond(double coins, float seconds) {
    // 100 coins every 0.5 seconds make 200. Zero seconds give infinity, or NaN with zero coins;
    // both fail the comparison below.
    const double rate = coins * (1 / seconds);
    return std::abs(rate) <= std::numeric_limits<float>::max() ? static_cast<float>(rate) : 0;
}

CONTENT_TYPE(IncomePerSecondCalculator);

void IncomePerSecondCalculator::Awake() {
    if (!instance) instance = this;
}

void IncomePerSecondCalculator::OnEnable() {
    Listen(SetCurrentIncome, [this](double coins) { currentIncome = coins; });
    Listen(SetIntervalTime, [this](float seconds) { intervalTime = seconds; });
    Listen(SetBestInterval, [this](float seconds) { bestIntervalTime = seconds; });
}

float IncomePerSecondCalculator::GetBestIncome() const {
    return IncomePerSecond(UpgradeSettings::GetData().incomeUpgrade.currentValue * 2.0, bestIntervalTime);
}

}  // namespace tarnline
