#pragma once

#include "game/Prelude.h"
#include "game/economy/flights/UIDiamondAnimationType.h"

namespace tarnline {

/// One flying coin: it hops out of the pile, waits, and flies to the counter. Points are anchored positions.
class UIDiamond : public Component {
public:
    void Init(Vec2 initPos, Vec2 spawnPos, Vec2 endPos, UIDiamondAnimationType type, float animSpeed);
    /// Keeps its picture, waits `t` seconds, and raises `TriggerPunchUIAnimation` on landing.
    void Init(Vec2 initPos, Vec2 spawnPos, Vec2 endPos, UIDiamondAnimationType type, float animSpeed, float t,
              float scaleFactor);
    void SetSprite(Handle<Sprite> sprite);
    /// The easing across the screen. For `DYNAMIC_LR` each call gives the other one.
    Ease GetEase() const;
    void OnCollectDiamond();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Prepare(Vec2 initPos, Vec2 hop, Vec2 end, UIDiamondAnimationType type, float animSpeed);
    Routine MoneyRoutine(float t, bool punchOnLanding);
    void Spawn();
    void Move(bool punchOnLanding);

    Handle<RectTransform> rectTransform;
    UIDiamondAnimationType animType = UIDiamondAnimationType::LINEAR;
    /// The seconds that the flight takes.
    float speed = 1;
    /// The seconds that the hop out of the pile takes.
    float spawnSpeed = 0.33f;
    Vec2 spawnPos;
    Vec2 endPos;
};

}  // namespace tarnline
