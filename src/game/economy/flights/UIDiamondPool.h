#pragma once

#include "game/core/util/ObjectPool.h"
#include "game/economy/flights/UIDiamond.h"

namespace tarnline {

class UIDiamondPool : public ObjectPool<UIDiamond> {
public:
    static inline Handle<UIDiamondPool> instance;

    void Describe(Fields& fields) override;

    /// At scale 1, under `activeParent`.
    Handle<UIDiamond> GetDiamondFromPool();
    void ReturnDToPool(Handle<UIDiamond> diamond) { ReturnToPool(diamond); }

    /// The coins fly under it. Its pivot is in its middle, where they are anchored.
    Handle<Transform> activeParent;

private:
    void Awake() override;
};

}  // namespace tarnline
