/*
 * Hands out coins from the `ObjectPool` base, placing each under `activeParent` at scale 1; the
 * first pool to wake becomes `instance`.
 */
#include "game/economy/flights/UIDiamondPool.h"

namespace tarnline {

CONTENT_TYPE(UIDiamondPool);

void UIDiamondPool::Describe(Fields& fields) {
    ObjectPool::Describe(fields);
    fields("activeParent", activeParent);
}

void UIDiamondPool::Awake() {
    ObjectPool::Awake();
    if (!instance) instance = this;
}

Handle<UIDiamond> UIDiamondPool::GetDiamondFromPool() {
    const auto diamond = Get();
    diamond->transform->SetParent(activeParent, Keep::LocalPose);
    diamond->transform->SetLocalScale(Vec3(1));
    return diamond;
}

}  // namespace tarnline
