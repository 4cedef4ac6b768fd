/*
 * Lends upgrade tokens, each placed under `GetParent()` and told which pool to return to.
 */
#include "game/economy/flights/UIUpgradeBonusPool.h"

namespace tarnline {

CONTENT_TYPE(UIUpgradeBonusPool);

Handle<UIUpgradeBonus> UIUpgradeBonusPool::GetToken() {
    const auto token = Get();
    token->transform->SetParent(GetParent(), Keep::LocalPose);
    token->pool = this;
    return token;
}

}  // namespace tarnline
