/*
 * Turns a product's reward list into wallet events and income boosts. A boost has two halves: the
 * multiplier kept here, and the countdown run by its `TimerShopButton`, which calls
 * `TimerProfitEnd` when it runs out. `UpdateProfit` is raised after the multipliers have been set,
 * so a listener that calls `GetProfit` gets the new value.
 */
#include "game/rewards/shop/ShopProductManager.h"

#include "game/core/events/EventManager.h"
#include "game/rewards/shop/IAPProductController.h"
#include "game/rewards/shop/TimerShopButton.h"

namespace tarnline {
namespace {

constexpr float smallBoost = 2;
constexpr float largeBoost = 5;

}  // namespace

CONTENT_TYPE(ShopProductManager);

void ShopProductManager::Describe(Fields& fields) {
    fields("profit", profit)("x2Button", x2Button)("x5Button", x5Button);
}

void ShopProductManager::Awake() {
    if (!instance) instance = this;
}

void ShopProductManager::Start() {
    // The multipliers are not stored, so they are rebuilt from the seconds left: with time on both
    // buttons, the boosts come to 5 + 2 = 7.
    if (x5Button->RemainingTime() > 0) profitTimer5x = largeBoost;
    if (x2Button->RemainingTime() > 0) profitTimer2x = smallBoost;
    EventManager::instance->UpdateProfit();
}

void ShopProductManager::OnPurchaseComplete(const ShopRewards& rewardList) {
    for (const ShopReward& reward : rewardList) Grant(reward);
    EventManager::instance->PurchaseComplete(rewardList);
    EventManager::instance->UpdateProfit();
}

void ShopProductManager::Grant(const ShopReward& reward) {
    switch (reward.type) {
        case ShopRewardType::GOLD: EventManager::instance->AddGold(reward.count); break;
        case ShopRewardType::TICKET: EventManager::instance->AddTicket(reward.count); break;
        case ShopRewardType::NOS: EventManager::instance->AddNos(reward.count); break;
        case ShopRewardType::MONEY:
            // `reward.count` plays no part here.
            EventManager::instance->AddCoin(IAPProductController::Instance()->GetCurrentCash(), false);
            EventManager::instance->ExchangeMoney();
            break;
        case ShopRewardType::PROFITX2:
            // Assigned, not added: a second x2 bought during the first leaves the multiplier at 2
            // and only restarts the countdown.
            profitTimer2x = smallBoost;
            x2Button->StartTimerButton();
            break;
        case ShopRewardType::PROFITX5:
            profitTimer5x = largeBoost;
            x5Button->StartTimerButton();
            break;
    }
}

void ShopProductManager::TimerProfitEnd(ShopRewardType reward) {
    // The button passes in each reward type of its product, so types other than the boosts must
    // fall through and change no multiplier.
    if (reward == ShopRewardType::PROFITX2) profitTimer2x = 0;
    if (reward == ShopRewardType::PROFITX5) profitTimer5x = 0;
    EventManager::instance->UpdateProfit();
}

}  // namespace tarnline
