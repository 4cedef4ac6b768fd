/*
 * Offers free gold, nitro or cash for watching an ad or using a ticket, once per cooldown. A
 * ticket leads straight to `Claim`, any other click to `OnClickedRewardedButton` and an ad.
 * `Claim` lets `RenewableItem` start the cooldown, pays and redraws through `UpdateState`. The
 * panels follow the stored `Claimable` flag, while the button follows `IsAvailable`.
 */
#include "game/rewards/timed/ShopRewardedItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/text/CalcUtils.h"
#include "game/core/text/NumberText.h"
#include "game/core/util/GameUtil.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/rewards/shop/IAPProductController.h"
#include "game/services/ads/BrisqAdController.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/boosts/UIRewardedButton.h"

namespace tarnline {

CONTENT_TYPE(ShopRewardedItem);

void ShopRewardedItem::Describe(Fields& fields) {
    RenewableItem::Describe(fields);
    fields("_type", _type)("_rewardAmount", _rewardAmount)("_rewardMultiplier", _rewardMultiplier);
    fields("_rewardAmountText", _rewardAmountText)("_remainingTimeText", _remainingTimeText);
    fields("_button", _button)("_rewardedButton", _rewardedButton);
    fields("_claimablePanel", _claimablePanel)("_inCooldownPanel", _inCooldownPanel);
}

void ShopRewardedItem::OnEnable() {
    RenewableItem::OnEnable();
    // Without a `_rewardedButton` there are no tickets, and the plain button leads to the ad.
    if (!_rewardedButton) return Listen(_button->onClick, &ShopRewardedItem::OnClickedRewardedButton);
    Listen(_rewardedButton->OnRewardedButtonClicked,
           [this](bool ticketUsed) { ticketUsed ? Claim() : OnClickedRewardedButton(); });
}

void ShopRewardedItem::Initialize() {
    // Comes first because it refreshes the availability and the stored flag that `UpdateState`
    // reads.
    RenewableItem::Initialize();
    UpdateState();
}

void ShopRewardedItem::UpdateState() {
    const bool claimable = Claimable();
    _claimablePanel->SetActive(claimable);
    _inCooldownPanel->SetActive(!claimable);
    // A countdown left from the previous state would go on writing to the text.
    countdown.Stop();
    if (!claimable) CooldownState();

    // The look is stored, and may be claimable with no clock. Nothing is taken for what would not be paid.
    _button->interactable = IsAvailable();
    if (_rewardedButton) IsAvailable() ? _rewardedButton->TicketActive() : _rewardedButton->TicketDisable();
    ShowAmount();
}

void ShopRewardedItem::CooldownState() {
    countdown.Stop();
    countdown = StartCoroutine(Countdown());
}

Routine ShopRewardedItem::Countdown() {
    // Each call also brings the availability up to date, and on reaching zero stores the item as
    // claimable. With no clock the first call returns zero, so the loop ends without writing a
    // text; `OnTimeInitialized` later runs `Initialize` again.
    for (TimeSpan remaining = GetRemainingTime(); remaining > TimeSpan(); remaining = GetRemainingTime()) {
        _remainingTimeText->SetText(GameUtil::GetTime(remaining));
        co_await Seconds(1);
    }
}

void ShopRewardedItem::ShowAmount() {
    if (_type == RewardedType::FREECOIN) _rewardAmountText->SetText(GeneralText(_rewardAmount));
    if (_type == RewardedType::FREENOS) _rewardAmountText->SetText("x" + GeneralText(_rewardAmount));
    if (_type == RewardedType::FREECASH) SetReward();
}

void ShopRewardedItem::SetReward() {
    if (!LeagueManager::instance) return;
    // Cash of 2000 with a multiplier of 0.5 gives 1000. The result is kept because `Pay` hands out
    // this field and does not work the sum out itself.
    _rewardAmount = IAPProductController::Instance()->GetCurrentCash() * _rewardMultiplier;
    _rewardAmountText->SetText(CalcUtils::FormatNumber(_rewardAmount));
}

void ShopRewardedItem::OnClickedRewardedButton() {
    // `Claim` pays nothing for an unavailable item, so no ad is shown for one.
    if (!IsAvailable()) return;
    AnalyticsDataContainer::ValueChanged(DataTypes::AdType, EnumName(_type));
    AnalyticsManager::Instance->RewardedEvent(RewardedAdType::FREE, _type);
    BrisqAdController::Instance->ShowRewarded({this, &ShopRewardedItem::OnRewardedComplete});
}

void ShopRewardedItem::Claim() {
    // Has to be asked before the base call, which makes the item unavailable and does not report
    // whether it claimed anything.
    if (IsAvailable()) {
        RenewableItem::Claim();
        Pay();
    }
    // Runs even when nothing was paid, so that the button and panels match the present state.
    UpdateState();
}

void ShopRewardedItem::Pay() const {
    // `FREECOIN` pays gold; it is `FREECASH` that goes through `AddCoin`. Gold and nitro are
    // clamped to the range of the cast, while cash is passed on as it is.
    if (_type == RewardedType::FREECOIN) EventManager::instance->AddGold(SaturatingCast(_rewardAmount));
    if (_type == RewardedType::FREENOS) EventManager::instance->AddNos(SaturatingCast(_rewardAmount));
    if (_type == RewardedType::FREECASH) {
        EventManager::instance->AddCoin(_rewardAmount, false);
        // Starts the flight of money icons, which `AddCoin` alone does not do in
        // `ShopScreenAnimations`.
        EventManager::instance->ExchangeMoney();
    }
}

}  // namespace tarnline
