/*
 * Holds the main money, gold, tickets and nos in memory and keeps them in step with the progress
 * record. `FetchGameState` overwrites all four from a record that arrives, while each change first
 * calls `LoadBalances`, then adds, stores, publishes and reports the new total. Event money is not
 * held here: it is read from the current league as text and written back as text.
 */
#include "game/economy/wallet/CoinManager.h"

#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/storage/ProgressionState.h"
#include "game/core/text/CalcUtils.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/services/analytics/AnalyticsDataContainer.h"

namespace tarnline {
namespace {

// Lies below the largest int, 2,147,483,647, and is exact as a float. It limits the report and not
// the balance.
constexpr double reportedMoneyCap = 2'000'000'000;

/// An amount that is no number changes nothing, and no sum leaves the finite: either would poison the save.
double Sum(double balance, double amount) {
    // The largest double added to itself gives infinity, which the clamp brings back to the
    // largest double.
    constexpr double most = std::numeric_limits<double>::max();
    return std::isfinite(amount) ? std::clamp(balance + amount, -most, most) : balance;
}

int Sum(int balance, int amount) {
    // Added as doubles, because 2,000,000,000 + 2,000,000,000 would overflow an int before it
    // could be limited.
    return SaturatingCast(static_cast<double>(balance) + amount);
}

std::string ReportedMoney(double money) {
    // The float rounds large amounts, so 123,456,789 is reported as 123456792. The floor goes
    // downwards for debts too: -0.5 becomes -1.
    const auto single = static_cast<float>(std::clamp(money, -reportedMoneyCap, reportedMoneyCap));
    return std::to_string(SaturatingCast(std::floor(single)));
}

}  // namespace

CONTENT_TYPE(CoinManager);

double CoinManager::EventMoney() {
    return CalcUtils::StringToDouble(LeagueManager::instance->currentLeague->LeagueMoney());
}

void CoinManager::Awake() {
    instance = this;
    // Every change to the main balances goes through this handle, so it is looked up before the
    // listeners are added.
    progressionState = FindObjectOfType<ProgressionState>();
}

void CoinManager::OnEnable() {
    Listen(PubSub::On<GameState>, &CoinManager::FetchGameState);
    Listen(EventManager::OnAddCoin, &CoinManager::AddCoin);
    Listen(EventManager::OnRemoveCoin, &CoinManager::RemoveCoin);
    Listen(EventManager::OnGameRestart, &CoinManager::EventManager_OnGameRestart);
    Listen(EventManager::OnNextLevel, &CoinManager::EventManager_OnNextLevel);
    Listen(EventManager::OnAddGold, &CoinManager::EventManager_OnAddGold);
    Listen(EventManager::OnAddTicket, &CoinManager::EventManager_OnAddTicket);
    Listen(EventManager::OnAddNos, &CoinManager::EventManager_OnAddNos);
}

// Before the record is loaded the wallet reads as empty, and storing a sum would wipe the save.
void CoinManager::LoadBalances() {
    // The returned state is not used. The call is made for the load, which has to reach
    // `FetchGameState` before a caller adds to the balances.
    progressionState->GetState();
}

void CoinManager::FetchGameState(GameState& record) {
    // Shares ownership of the record, which must therefore already belong to a shared_ptr.
    gameState = record.shared_from_this();
    gold = record.gold;
    // A negative stored count reads as 0; the other balances are taken as they are stored.
    ticket = std::max(0, record.rewardedTicket);
    nos = record.nos;
    money = CalcUtils::StringToDouble(record.moneyPrefSave);

    AnalyticsDataContainer::MultipleValueChanged({{DataTypes::HardCurrency, std::to_string(gold)},
                                                  {DataTypes::SoftCurrency, ReportedMoney(money)},
                                                  {DataTypes::Tickets, std::to_string(ticket)},
                                                  {DataTypes::Nitro, std::to_string(nos)}});
    // Published only after all four balances are set, so a listener that reads the wallet finds
    // them all from the same record.
    EventManager::instance->PublishTotalCoinCount(money);
    EventManager::instance->PublishTotalGold(gold);
    EventManager::instance->PublishTotalTicket(ticket);
    EventManager::instance->PublishTotalNos(nos);
}

double CoinManager::GetCoin() const {
    if (!LeagueManager::IsEventLeague()) return money;
    const double eventMoney = EventMoney();
    // In an event league each read also reports the amount, so this getter has an effect beyond
    // its result.
    AnalyticsDataContainer::ValueChanged(DataTypes::SoftCurrency, CalcUtils::DoubleToString(eventMoney));
    return eventMoney;
}

void CoinManager::AddCoin(double value, bool /*anim*/) {
    // Spending arrives here as a negative value, so +100 and then -30 leave 70 collected.
    CollectedCoin = Sum(CollectedCoin, value);
    if (LeagueManager::IsEventLeague()) {
        AddEventMoney(value);
    } else {
        AddLeagueMoney(value);
    }
}

void CoinManager::RemoveCoin(double value) {
    CollectedCoin = Sum(CollectedCoin, -value);
    AddLeagueMoney(-value);
}

void CoinManager::AddLeagueMoney(double value) {
    // Must come before the sum: a load that came later would overwrite `money` and lose the
    // amount.
    LoadBalances();
    money = Sum(money, value);
    progressionState->UpdateCoin(money);
    EventManager::instance->PublishTotalCoinCount(money);
    AnalyticsDataContainer::ValueChanged(DataTypes::SoftCurrency, ReportedMoney(money));
}

void CoinManager::AddEventMoney(double toAdd) {
    const std::string total = CalcUtils::DoubleToString(Sum(EventMoney(), toAdd));
    LeagueManager::instance->currentLeague->SetLeagueMoney(total);
    // Read back from the league, so listeners get the amount as the stored text gives it, which is
    // also what `GetCoin` returns.
    EventManager::instance->PublishTotalCoinCount(EventMoney());
    AnalyticsDataContainer::ValueChanged(DataTypes::SoftCurrency, total);
}

void CoinManager::EventManager_OnAddGold(int toAdd) {
    LoadBalances();
    gold = Sum(gold, toAdd);
    progressionState->UpdateGold(gold);
    EventManager::instance->PublishTotalGold(gold);
    AnalyticsDataContainer::ValueChanged(DataTypes::HardCurrency, std::to_string(gold));
}

void CoinManager::EventManager_OnAddTicket(int toAdd) {
    LoadBalances();
    // The count stops at zero: 2 tickets and a change of -5 leave 0. Gold and nos have no such
    // floor.
    ticket = std::max(0, Sum(ticket, toAdd));
    EventManager::instance->PublishTotalTicket(ticket);
    progressionState->UpdateRewardedTicket(ticket);
    AnalyticsDataContainer::ValueChanged(DataTypes::Tickets, std::to_string(ticket));
}

void CoinManager::EventManager_OnAddNos(int toAdd) {
    LoadBalances();
    nos = Sum(nos, toAdd);
    EventManager::instance->PublishTotalNos(nos);
    progressionState->UpdateNos(nos);
    AnalyticsDataContainer::ValueChanged(DataTypes::Nitro, std::to_string(nos));
}

}  // namespace tarnline
