/*
 * Raises upgrade levels and prices in the record in use, and answers questions about levels and
 * costs from the record that this asset holds. The static steps go through the state saver, so
 * they work on the league loaded last. The held record can differ from it: it is replaced by
 * UpdateCurrentStateForLeague and GetUpgrade, or by a separate copy of the first-run values.
 */
#include "game/economy/upgrades/UpgradeSettings.h"

#include "game/core/events/EventManager.h"
#include "game/economy/upgrades/UpgradeStateSaver.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace tarnline {
namespace {

int NextLevel(const UpgradeBase& upgrade) {
    // Added as a double, because adding 1 to the largest int would overflow before the cast could
    // limit it.
    return SaturatingCast(upgrade.level + 1.0);
}

}  // namespace

CONTENT_TYPE(UpgradeSettings);

void UpgradeSettings::Describe(Fields& fields) {
    fields("initialState", initialState)("rewardLevel", rewardLevel);
}

UpgradeState& UpgradeSettings::GetData() {
    return UpgradeStateSaver::Instance->GetState();
}

UpgradeBase* UpgradeSettings::GetUpgrade(UpgradeTypes type) {
    // With a saver, the pointer returned leads into the record in use, so changes through it are
    // live. Without one, the record already held is searched, if there is any.
    if (UpgradeStateSaver::Instance) {
        GetData();
        state = UpgradeStateSaver::Instance->GetData();
    }
    return state ? state->Find(type) : nullptr;
}

void UpgradeSettings::Upgrade(UpgradeTypes type) {
    switch (type) {
        case UpgradeTypes::Power: return UpgradePower();
        case UpgradeTypes::Income: return UpgradeIncome();
        case UpgradeTypes::Stamina: return UpgradeStamina();
    }
}

void UpgradeSettings::UpgradePower() {
    const UpgradeBase& power = GetData().powerUpgrade;
    // Both new values are worked out from the old ones before the call: level 4 at a cost of 100
    // becomes level 5 at just over 110.
    UpgradeStateSaver::Instance->UpgradePower(NextLevel(power), UpgradeCost(power.cost));
    AnalyticsManager::Instance->UpgradeEvents(UpgradeTypes::Power);
    // However the level came (bought, for an advert, from a bonus), the next race is rated against it: otherwise the
    // race button goes on reading "IMPOSSIBLE" against a car that the player now matches.
    EventManager::instance->CalculateRaceDiffuculty();
}

void UpgradeSettings::UpgradeIncome() {
    IncomeUpgrade& income = GetData().incomeUpgrade;
    UpgradeStateSaver::Instance->UpgradeIncome(NextLevel(income), UpgradeCost(income.cost));
    income.UpdateValue(income.level - 1);
}

void UpgradeSettings::UpgradeStamina() {
    const UpgradeBase& stamina = GetData().staminaUpgrade;
    UpgradeStateSaver::Instance->UpgradeStamina(NextLevel(stamina), UpgradeCost(stamina.cost));
}

void UpgradeSettings::TemporaryUpgrade(RewardedType type) {
    if (type == RewardedType::SPEED) UpgradePower();
    if (type == RewardedType::TIRE) UpgradeStamina();
    if (type == RewardedType::INCOME) UpgradeIncome();
}

void UpgradeSettings::UpdateCurrentStateForLeague() {
    IncomeUpgrade& income = GetData().incomeUpgrade;
    // The value is counted from level 1, which passes 0.
    income.UpdateValue(income.level - 1);
    state = UpgradeStateSaver::Instance->GetData();
}

void UpgradeSettings::ResetUpgradeSettings() {
    // A fresh copy, so changes to it reach neither the template nor the saver's record. The next
    // GetUpgrade with a saver replaces it.
    state = std::make_shared<UpgradeState>(initialState);
}

bool UpgradeSettings::IsAnyPowerUpHigherThanX(int x) const {
    // These names bind by position, so they must follow the order of the fields in UpgradeState.
    const auto& [income, power, stamina] = State();
    // One upgrade is enough: levels 2, 5 and 3 pass for an `x` of 5.
    return std::max({income.level, power.level, stamina.level}) >= x;
}

double UpgradeSettings::GetMinUpgradeCost() const {
    const auto& [income, power, stamina] = State();
    return std::min({income.cost, power.cost, stamina.cost});
}

double UpgradeSettings::TotalUpgradeCost() const {
    const auto& [income, power, stamina] = State();
    return income.cost + power.cost + stamina.cost;
}

bool UpgradeSettings::CheckMaxLevel(RewardedType type) const {
    if (type == RewardedType::SPEED) return State().powerUpgrade.CheckMaxLevel();
    // Any type other than speed and tire, income included, is reported as not at its maximum.
    return type == RewardedType::TIRE && State().staminaUpgrade.CheckMaxLevel();
}

}  // namespace tarnline
