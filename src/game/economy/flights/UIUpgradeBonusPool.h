#pragma once

#include "game/core/util/ObjectPool.h"
#include "game/economy/flights/UIUpgradeBonus.h"

namespace tarnline {

class UIUpgradeBonusPool : public ObjectPool<UIUpgradeBonus> {
public:
    /// The tokens fly under it.
    Handle<Transform> GetParent() const { return parent ? parent : transform; }
    /// A token under that parent, ready for `JobSetup`.
    Handle<UIUpgradeBonus> GetToken();
};

}  // namespace tarnline
