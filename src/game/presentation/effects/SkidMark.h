#pragma once

#include "game/core/util/ObjectPool.h"

namespace tarnline {

/// A pooled trail of rubber.
class SkidMark : public Component {
public:
    Handle<engine::TrailRenderer> TrailRenderer() const { return trail; }

    /// Detach it from its wheel first. It lies where it was left for a few seconds.
    void ReturnToPool();

private:
    void Awake() override;
    void ReturnPool();

    Handle<engine::TrailRenderer> trail;
};

/// Its `Instance` is empty in a scene that has none.
class TrailSpawner : public ObjectPool<SkidMark> {};

}  // namespace tarnline
