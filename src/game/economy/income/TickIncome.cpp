/*
 * Works out the pay of one tick in two steps: Current gathers the inputs from the league, the
 * offers and the shop, and Amount multiplies them out without reading any global state.
 */
#include "game/economy/income/TickIncome.h"

#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestFactors.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/rewards/offers/OfferControllerAB.h"
#include "game/rewards/shop/ShopProductManager.h"

namespace tarnline {
namespace {

constexpr double boostFactor = 2;
constexpr double tripleRewardFactor = 1.5;
constexpr float formulaCarFactor = 1.3f;

}  // namespace

TickIncome TickIncome::Current(bool incomeBoost, bool formulaCar) {
    float base = UpgradeSettings::GetData().incomeUpgrade.currentValue;
    if (const auto tunings = LeagueManager::instance->currentLeague->QuestSettings())
        base += tunings->factors->Income();
    return {.base = base,
            .incomeBoost = incomeBoost,
            .tripleReward = OfferControllerAB::Instance && OfferControllerAB::Instance->TripleRewardStarted,
            .formulaCar = formulaCar,
            .profit = ShopProductManager::instance->GetProfit()};
}

// The factors multiply each other: a base of 10 with the boost and the triple reward gives 10 * 2
// * 1.5 = 30, before the caller's multiplier.
double TickIncome::Amount(float multiplier) const {
    double amount = base;
    if (incomeBoost) amount *= boostFactor;
    if (tripleReward) amount *= tripleRewardFactor;
    if (formulaCar) amount *= formulaCarFactor;
    // A profit of 0, as in a default TickIncome, must not wipe out the pay.
    if (profit > 1) amount *= profit;
    return amount * multiplier;
}

}  // namespace tarnline
