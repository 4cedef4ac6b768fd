#pragma once

#include "game/rewards/RewardedType.h"
#include "game/rewards/timed/RenewableItem.h"

namespace tarnline {

class UIRewardedButton;

/// Gold, nitro or cash in the shop, for an advert or a ticket.
class ShopRewardedItem : public RenewableItem {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    void Claim() override;

    void UpdateState();
    /// Starts the countdown. The item looks claimable again only at the next `Initialize`.
    void CooldownState();
    /// Works out what cash is worth in the player's league.
    void SetReward();
    void OnClickedRewardedButton();
    void OnRewardedComplete() { Claim(); }

private:
    void OnEnable() override;
    Routine Countdown();
    void ShowAmount();
    void Pay() const;

    /// `FREECOIN` is gold.
    RewardedType _type = RewardedType::FREECOIN;
    double _rewardAmount = 0;
    /// For cash, in portions of the league's.
    float _rewardMultiplier = 1;
    Handle<Text> _rewardAmountText;
    Handle<Text> _remainingTimeText;
    Handle<Button> _button;
    /// Without one, the item takes no tickets.
    Handle<UIRewardedButton> _rewardedButton;
    Handle<GameObject> _claimablePanel;
    Handle<GameObject> _inCooldownPanel;

    RoutineHandle countdown;
};

}  // namespace tarnline
