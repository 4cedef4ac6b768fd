#pragma once

#include "game/Prelude.h"
#include "game/rewards/shop/ShopReward.h"

namespace tarnline {

class TimerShopButton;

/// Grants what the shop sells, and knows by how much the shop's boosts multiply the garage's income.
class ShopProductManager : public Component {
public:
    static inline Handle<ShopProductManager> instance;

    void Describe(Fields& fields) override;

    void OnPurchaseComplete(const ShopRewards& rewardList);
    /// Boosts add up: 2, 5 or 7. It is 0 when none runs, so multiply by it only above 1.
    float GetProfit() const { return profit + profitTimer2x + profitTimer5x; }
    void TimerProfitEnd(ShopRewardType reward);

private:
    void Awake() override;
    void Start() override;
    void Grant(const ShopReward& reward);

    float profit = 0;
    float profitTimer2x = 0;
    float profitTimer5x = 0;
    /// Their stored countdowns are all that is kept of a boost.
    Handle<TimerShopButton> x2Button;
    Handle<TimerShopButton> x5Button;
};

}  // namespace tarnline
