/*
 * Grants free upgrade levels and shows them as tokens flying to the matching card. `PlayAnimation`
 * raises the level `count` times at once, then starts `BonusAnimationRoutine`, which takes tokens
 * from the pool on the same object and launches them one interval apart.
 */
#include "game/economy/flights/UpgradeBonusAnimator.h"

#include "engine/ui/RectTransform.h"
#include "game/economy/flights/FlightPoints.h"
#include "game/economy/flights/UIUpgradeBonusPool.h"
#include "game/economy/upgrades/UpgradeSettings.h"

namespace tarnline {

CONTENT_TYPE(UpgradeBonusAnimator);

void UpgradeBonusAnimator::Describe(Fields& fields) {
    fields("powerRect", powerRect)("tireRect", tireRect)("incomeRect", incomeRect);
    fields("powerColor", powerColor)("tireColor", tireColor)("incomeColor", incomeColor);
}

void UpgradeBonusAnimator::Awake() {
    upgradeBonusPool = GetComponent<UIUpgradeBonusPool>();
}

void UpgradeBonusAnimator::PlayAnimation(int count, RewardedType type, bool animateIncome) {
    if (type != RewardedType::SPEED && type != RewardedType::TIRE && !animateIncome) return;
    // The levels are had in the frame that earns them, and the tokens only show them arriving: a game that ends while
    // they are in the air has them all the same.
    const UpgradeTypes upgrade = type == RewardedType::TIRE     ? UpgradeTypes::Stamina
                                 : type == RewardedType::INCOME ? UpgradeTypes::Income
                                                                : UpgradeTypes::Power;
    for (int level = 0; level < count; ++level) UpgradeSettings::Upgrade(upgrade);
    StartCoroutine(BonusAnimationRoutine(count, type));
}

Routine UpgradeBonusAnimator::BonusAnimationRoutine(int count, RewardedType type) {
    const bool tire = type == RewardedType::TIRE;
    const bool income = type == RewardedType::INCOME;
    // Worked out once, relative to the parent that the tokens fly under, so the whole batch shares
    // one target.
    const Vec2 target = PointOver(*upgradeBonusPool->GetParent(), *(tire ? tireRect : income ? incomeRect : powerRect));
    for (int index = 0; index < count; ++index) {
        const auto token = upgradeBonusPool->GetToken();
        token->JobSetup(tire ? tireColor : income ? incomeColor : powerColor, tire, income);
        token->Init(target, index == 0, false);
        // With a count of 3, tokens leave at 0, 0.2 and 0.4 seconds; each needs 0.4 + 0.75
        // seconds, so they land at about 1.15, 1.35 and 1.55.
        co_await Seconds(UIUpgradeBonus::batchIntervalSeconds);
    }
}

}  // namespace tarnline
