#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/presentation/AudioClipType.h"

namespace tarnline::highway {

/// A thing on the road that a block puts back when it is reset.
class RoadCollectableItem : public Component {
public:
    virtual void ResetItem() = 0;
    /// Read by nothing.
    void SpawnItem(float zPos, float xPos);
};

/// A nitro bottle that fills the player's gauge by `nosValue` of a full one.
class NosTube : public RoadCollectableItem {
public:
    void Describe(Fields& fields) override;
    void ResetItem() override;

    Handle<ParticleSystem> activeParticle;
    bool nosTubeActive = false;
    float nosValue = 0.75f;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;
    void Collect();
};

/// A piece of roadworks that flies off when a racer hits it, twice at most until its block is reset.
class ExplosionModule : public Component {
public:
    static constexpr float rest = 0.33f;

    void Describe(Fields& fields) override;

    void ResetModule();
    void Explode(Vec3 other, float speed, bool isPlayer);
    /// Read by nothing.
    void StopPiece(Handle<GameObject> piece);

    /// Read by nothing.
    float explosionForce = 100;
    float explosionRadius = 10;
    Handle<Collider> collider;
    bool isExplode = false;
    Vec3 initialPos{0};
    Vec3 initialEuler{0};
    int explodeMax = 2;
    int explodeCount = 0;
    AudioClipType audioClipType = AudioClipType::Plastic;
    Tween velocityTween;

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    Handle<Rigidbody> Body();
    void Settle() { isExplode = false; }
};

}  // namespace tarnline::highway
