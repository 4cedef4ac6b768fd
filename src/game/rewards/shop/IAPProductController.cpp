/*
 * Looks up the cash value of a league in one of three tables, chosen by whether the id is an event
 * league's and how far the upgrades have come.
 */
#include "game/rewards/shop/IAPProductController.h"

#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/upgrades/UpgradeSettings.h"

namespace tarnline {
namespace {

constexpr int advancedUpgradeLevel = 50;

double NearestEntry(const std::vector<double>& table, int index) {
    // A negative index gives the first entry. The table must not be empty, or the upper bound
    // would be -1, below the lower one.
    return table[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(table.size()) - 1))];
}

}  // namespace

CONTENT_TYPE(IAPProductController);

void IAPProductController::Describe(Fields& fields) {
    fields("cashSystem", cashSystem)("eventCashSystem", eventCashSystem)("eventCashSystemv2", eventCashSystemv2);
    fields.Check(!cashSystem.empty() && !eventCashSystem.empty() && !eventCashSystemv2.empty(),
                 "each table needs at least one entry");
}

double IAPProductController::GetCashByLeagueID(int leagueID) const {
    if (leagueID < firstEventLeagueId) return NearestEntry(cashSystem, leagueID);
    // Judged by the current league's upgrades, whichever league was asked about.
    const bool advanced =
        LeagueManager::instance->currentLeague->LeagueUpgradeSettings()->IsAnyPowerUpHigherThanX(advancedUpgradeLevel);
    // Event tables start at 0, so the id firstEventLeagueId + 2 reads entry 2.
    return NearestEntry(advanced ? eventCashSystemv2 : eventCashSystem, leagueID - firstEventLeagueId);
}

double IAPProductController::GetCurrentCash() const {
    return GetCashByLeagueID(LeagueManager::IsEventLeague() ? LeagueManager::CurrentLeagueID()
                                                            : LeagueManager::AvailableMaxLeagueID());
}

}  // namespace tarnline
