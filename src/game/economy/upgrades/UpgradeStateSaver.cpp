/*
 * Keeps the upgrade record of one league under `subjectKey` and turns a purchase into a saved
 * level, an event and a report. The key comes from `LoadWithKey` or, if nothing has set one, from
 * the current league. `Store` is the one path for all three kinds of upgrade, and it writes
 * straight into the held record.
 */
#include "game/economy/upgrades/UpgradeStateSaver.h"

#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace tarnline {
namespace {

void ReportUpgrade(UpgradeTypes type, int level) {
    using enum DataTypes;
    constexpr std::pair<DataTypes, const char*> byType[] = {
        {PowerUpgrade, "powerUpgrade"}, {IncomeUpgrade, "incomeUpgrade"}, {StaminaUpgrade, "staminaUpgrade"}};
    // The enum's value is the index, so the rows must stand in the order of `UpgradeTypes`: Income
    // is 1 and picks the second row.
    const auto& [levelKey, name] = byType[static_cast<int>(type)];

    AnalyticsDataContainer::MultipleValueChanged(
        {{levelKey, std::to_string(level)}, {UpgradeName, name}, {UpgradeLevel, std::to_string(level)}});
    AnalyticsManager::Instance->CreateByteBrewCustomEvent(
        "upgradeStatus", {UpgradeName, levelKey, League, LevelID, SoftCurrency, HardCurrency, TuningCount, Tickets,
                          Nitro, PlayTime, TotalRaceID});
}

}  // namespace

CONTENT_TYPE(UpgradeStateSaver);

void UpgradeStateSaver::Awake() {
    // The first saver to wake stays the shared one.
    if (!Instance) Instance = this;
}

void UpgradeStateSaver::Start() {
    UseCurrentLeagueUnlessKeyed();
    Load();
}

// Whoever reads before the first league load then sees the player's own levels.
void UpgradeStateSaver::UseCurrentLeagueUnlessKeyed() {
    // A key that is already set stays, even when the current league has changed since; moving to
    // another league takes `LoadWithKey`.
    if (subjectKey.empty()) subjectKey = LeagueManager::instance->currentLeague->GetLeagueUpgradeKey();
}

UpgradeState& UpgradeStateSaver::GetState() {
    UseCurrentLeagueUnlessKeyed();
    return Held();
}

bool UpgradeStateSaver::HoldsCurrentLeague() const {
    return subjectKey == LeagueManager::instance->currentLeague->GetLeagueUpgradeKey();
}

void UpgradeStateSaver::LoadWithKey(std::string key) {
    subjectKey = std::move(key);
    LoadWithoutEvent();
}

void UpgradeStateSaver::OnLoadComplete() {
    EventManager::instance->UpgradeStateLoaded(Held());
}

void UpgradeStateSaver::ZeroizeData() {
    const UpgradeState& first = LeagueManager::instance->currentLeague->LeagueUpgradeSettings()->initialState;
    AnalyticsDataContainer::MultipleValueChanged(
        {{DataTypes::IncomeUpgrade, std::to_string(first.incomeUpgrade.level)},
         {DataTypes::PowerUpgrade, std::to_string(first.powerUpgrade.level)},
         {DataTypes::StaminaUpgrade, std::to_string(first.staminaUpgrade.level)}});
    // A copy is handed over, so later purchases change the record and not the league's settings.
    UpdateData(std::make_shared<UpgradeState>(first));
}

void UpgradeStateSaver::Store(UpgradeTypes type, int level, double cost) {
    // `Find` is null only for a value outside the enum, and the three callers in the header pass
    // named ones.
    UpgradeBase& upgrade = *GetState().Find(type);
    upgrade.level = level;
    upgrade.cost = cost;
    // The price is paid, so the level is saved before any listener can fail.
    Save();
    EventManager::instance->UpgradeCar(type);
    ReportUpgrade(type, level);
}

}  // namespace tarnline
