/*
 * Reads the calendar's reward data from content and works out what each entry pays and how that
 * amount is written. Cash is computed from the player's league at each call, while the other kinds
 * use the fixed quantity.
 */
#include "game/rewards/daily/DailyRewardsSystem.h"

#include "engine/render/Sprite.h"
#include "game/core/text/CalcUtils.h"
#include "game/core/text/NumberText.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/rewards/shop/IAPProductController.h"

namespace tarnline {

CONTENT_TYPE(DailyReward);
CONTENT_TYPE(DailyRewardsSystem);

void DailyReward::Describe(Fields& fields) {
    fields("rewardType", rewardType)("rewardID", rewardID)("quantity", quantity)("rewardSprite", rewardSprite);
}

void DailyRewardWQuantity::Describe(Fields& fields) {
    fields("reward", reward)("quantity", quantity)("cashMultiplier", cashMultiplier);
    fields.Check(static_cast<bool>(reward), "needs a reward");
}

double DailyRewardWQuantity::Amount() const {
    if (reward->rewardType != DailyRewardType::CASH) return quantity;
    // If the league's cash is 2000 and the multiplier 1.5, this gives 3000; `quantity` plays no
    // part.
    return IAPProductController::Instance()->GetCashByLeagueID(LeagueManager::AvailableMaxLeagueID()) * cashMultiplier;
}

std::string DailyRewardWQuantity::AmountText() const {
    if (reward->rewardType == DailyRewardType::CASH) return CalcUtils::FormatNumber(Amount());
    // Gold shows the bare number, while tickets and NOS get an x before it, as in x3.
    return (reward->rewardType == DailyRewardType::GEM ? "" : "x") + GeneralText(quantity);
}

void DayReward::Describe(Fields& fields) {
    fields("day", day)("dailyReward", dailyReward)("adjustToken", adjustToken)("adjustEventName", adjustEventName);
}

}  // namespace tarnline
