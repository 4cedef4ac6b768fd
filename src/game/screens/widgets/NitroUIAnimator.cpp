/*
 * Sends a batch of pooled tokens to the nitro counter, one after another, from a coroutine that
 * waits between launches.
 */
#include "game/screens/widgets/NitroUIAnimator.h"

#include "engine/ui/RectTransform.h"
#include "game/economy/flights/FlightPoints.h"
#include "game/economy/flights/UIUpgradeBonusPool.h"

namespace tarnline {

CONTENT_TYPE(NitroUIAnimator);

void NitroUIAnimator::Describe(Fields& fields) {
    fields("nitroRect", nitroRect);
}

void NitroUIAnimator::Awake() {
    // The first to wake takes the slot, and a later one leaves it alone while it is set.
    if (!instance) instance = this;
    upgradeBonusPool = GetComponent<UIUpgradeBonusPool>();
}

Routine NitroUIAnimator::TokenRoutine(int count) {
    // Measured once, so the whole batch heads for the same point.
    const Vec2 target = PointOver(*upgradeBonusPool->GetParent(), *nitroRect);
    for (int sent = 0; sent < count; ++sent) {
        const auto token = upgradeBonusPool->GetToken();
        token->JobSetup(Color::white, false, false);
        token->Init(target, false, true);
        co_await Seconds(UIUpgradeBonus::batchIntervalSeconds);
    }
}

}  // namespace tarnline
