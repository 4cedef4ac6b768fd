/*
 * Flies one pooled coin over the screen in two tweened legs: a hop from the pile to a hover point,
 * then a flight to the counter. Both `Init` overloads reset the coin through `Prepare` and start
 * `MoneyRoutine`, which runs `Spawn`, waits, and runs `Move`. The end of the second leg, or a
 * scene load, sends the coin through `OnCollectDiamond` back to the pool.
 */
#include "game/economy/flights/UIDiamond.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventManager.h"
#include "game/economy/flights/UIDiamondPool.h"
#include "game/screens/framework/UIManager.h"

namespace tarnline {
namespace {

/// From leaving the pile to setting off for the counter.
constexpr float hoverSeconds = 1;
constexpr float moveDelay = 0.06f;
/// A flight lasts this many hops.
constexpr float hopsPerFlight = 2.5f;

/// The side that the last `DYNAMIC_LR` coin took.
PerRun<bool> left{false};

}  // namespace

CONTENT_TYPE(UIDiamond);

void UIDiamond::Awake() {
    rectTransform = GetComponent<RectTransform>();
}

void UIDiamond::OnEnable() {
    Listen(EventManager::OnSceneLoadedUnique, &UIDiamond::OnCollectDiamond);
}

void UIDiamond::OnDisable() {
    StopAllCoroutines();
    if (gameObject->IsActiveInHierarchy()) tween::Complete(rectTransform);
}

void UIDiamond::Init(Vec2 initPos, Vec2 hop, Vec2 end, UIDiamondAnimationType type, float animSpeed) {
    SetSprite(UIManager::GetSprite());
    Prepare(initPos, hop, end, type, animSpeed);
    StartCoroutine(MoneyRoutine(hoverSeconds, false));
}

void UIDiamond::Init(Vec2 initPos, Vec2 hop, Vec2 end, UIDiamondAnimationType type, float animSpeed, float t,
                     float scaleFactor) {
    Prepare(initPos, hop, end, type, animSpeed);
    transform->SetLocalScale(Vec3(scaleFactor));
    StartCoroutine(MoneyRoutine(t, true));
}

void UIDiamond::Prepare(Vec2 initPos, Vec2 hop, Vec2 end, UIDiamondAnimationType type, float animSpeed) {
    // An earlier flight that still runs goes first, or its `Move` would set off for the new end
    // point.
    StopAllCoroutines();
    tween::Kill(rectTransform);
    spawnPos = hop;
    endPos = end;
    animType = type;
    speed = animSpeed;
    spawnSpeed = animSpeed / hopsPerFlight;
    transform->SetLocalScale(Vec3(1));
    rectTransform->SetAnchoredPosition(initPos);
}

void UIDiamond::SetSprite(Handle<Sprite> sprite) {
    GetComponentInChildren<Image>()->sprite = sprite;
}

Routine UIDiamond::MoneyRoutine(float t, bool punchOnLanding) {
    Spawn();
    co_await Seconds(t);
    // A wait shorter than the hop cuts it off, and the flight starts from there. With the
    // one-second wait that happens once `speed` passes 2.35, since 0.06 + 2.35 / 2.5 = 1.
    tween::Kill(rectTransform);
    Move(punchOnLanding);
}

void UIDiamond::Spawn() {
    tween::AnchorPos(rectTransform, spawnPos, spawnSpeed).SetEase(Ease::InOutSine).SetDelay(moveDelay);
}

void UIDiamond::Move(bool punchOnLanding) {
    // Y moves evenly while X is eased, and that bends the path: with `InSine`, at half time the
    // coin is halfway in Y but only about 0.29 of the way in X. Both take equally long, so the end
    // of X stands for both.
    tween::AnchorPosY(rectTransform, endPos.y, speed).SetEase(Ease::Linear).SetDelay(moveDelay);
    tween::AnchorPosX(rectTransform, endPos.x, speed)
        .SetEase(GetEase())
        .SetDelay(moveDelay)
        .OnComplete(this, [this, punchOnLanding] {
            OnCollectDiamond();
            if (punchOnLanding) EventManager::instance->TriggerPunchUIAnimation();
        });
}

Ease UIDiamond::GetEase() const {
    switch (animType) {
        case UIDiamondAnimationType::LINEAR: break;
        case UIDiamondAnimationType::STATIC_L: return Ease::InSine;
        case UIDiamondAnimationType::STATIC_R: return Ease::OutSine;
        // `left` is shared by the coins, so neighbours in a batch alternate: the first gets
        // `OutSine`, the next `InSine`.
        case UIDiamondAnimationType::DYNAMIC_LR: left = !left; return left ? Ease::OutSine : Ease::InSine;
    }
    return Ease::Linear;
}

void UIDiamond::OnCollectDiamond() {
    if (!gameObject->IsActiveSelf()) return;
    tween::Kill(rectTransform);
    UIDiamondPool::instance->ReturnDToPool(this);
}

}  // namespace tarnline
