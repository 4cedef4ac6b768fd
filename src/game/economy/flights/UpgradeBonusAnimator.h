#pragma once

#include "game/Prelude.h"
#include "game/rewards/RewardedType.h"

namespace tarnline {

class UIUpgradeBonusPool;

/// Flies "+1" tokens to the upgrade cards. Each one that lands is a free level.
class UpgradeBonusAnimator : public Component {
public:
    void Describe(Fields& fields) override;

    /// Grants that many levels at once, and flies a token for each. Any type but `SPEED` and `TIRE` does so only with
    /// `animateIncome`.
    void PlayAnimation(int count, RewardedType type, bool animateIncome);
    /// A type that is neither `TIRE` nor `INCOME` goes to power. Several batches may fly at once.
    Routine BonusAnimationRoutine(int count, RewardedType type);

private:
    void Awake() override;

    Handle<UIUpgradeBonusPool> upgradeBonusPool;
    Handle<RectTransform> powerRect;
    Handle<RectTransform> tireRect;
    Handle<RectTransform> incomeRect;
    Color powerColor;
    Color tireColor;
    Color incomeColor;
};

}  // namespace tarnline
