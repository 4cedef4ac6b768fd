// The small things on the road that react to the player once.

#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/template/pickups/InteractionBase.h"

namespace tarnline::runner {

/// Shrinks away, for better or for worse.
class Collectable : public InteractionBase {
public:
    void Describe(Fields& fields) override { fields("levelEffect", levelEffect); }

private:
    static constexpr float shrinkSeconds = 0.15f;

    void OnInteract(Vec3) override {
        collectTween = tween::Scale(transform, 0.0f, shrinkSeconds).SetEase(Ease::OutQuad);
        EventManager::instance->CollectItem(levelEffect < 0 ? ItemType::NEGATIVE : ItemType::POSITIVE);
    }

    void OnDestroy() override { collectTween.Kill(); }

    /// Below 0 it is a bad thing to pick up.
    int levelEffect = 0;
    Tween collectTween;
};

class DynamicObstacle : public InteractionBase {
public:
    void Describe(Fields& fields) override { fields("fileEffect", fileEffect)("dynamic", dynamic); }

private:
    void OnInteract(Vec3) override { EventManager::instance->PlayerHitObs(fileEffect, transform->Position(), dynamic); }

    int fileEffect = 3;
    bool dynamic = true;
};

/// Turns and slides away from the player.
class InteractionModule : public InteractionBase {
public:
    void Describe(Fields& fields) override {
        fields("rotateOffset", rotateOffset)("moveOffset", moveOffset)("speed", speed)("easing", easing);
    }

private:
    // The slide ahead keeps the authored sign, whichever side it goes. The offsets keep the side's sign after.
    void OnInteract(Vec3 playerPosition) override {
        const Vec3 position = transform->Position();
        const float side = playerPosition.x >= position.x ? -1 : 1;
        tween::Rotate(transform, {0, rotateOffset * side, 0}, speed).SetEase(easing);
        tween::Move(transform, position + Vec3(side * moveOffset, 0, moveOffset), speed).SetEase(easing);
        rotateOffset *= side;
        moveOffset *= side;
    }

    void OnDestroy() override { tween::Kill(transform); }

    /// Degrees of yaw, and units aside and ahead.
    float rotateOffset = 0;
    float moveOffset = 0;
    /// In seconds, despite the name.
    float speed = 0;
    Ease easing = Ease::OutQuad;
};

class ParticleModule : public InteractionBase {
public:
    void Describe(Fields& fields) override { fields("particles", particles); }

private:
    void OnInteract(Vec3) override {
        for (const Handle<ParticleSystem>& system : particles) system->Play();
    }

    std::vector<Handle<ParticleSystem>> particles;
};

/// Completes the level.
class LevelFinish : public InteractionBase {
    void OnInteract(Vec3) override { EventManager::instance->LevelComplete(); }
};

CONTENT_TYPE(Collectable);
CONTENT_TYPE(DynamicObstacle);
CONTENT_TYPE(InteractionModule);
CONTENT_TYPE(ParticleModule);
CONTENT_TYPE(LevelFinish);

}  // namespace tarnline::runner
