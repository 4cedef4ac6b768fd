/*
 * Shows a gate's reward as a label, and on the player's first touch plays its effects and reports
 * the reward through the event manager. Start finds the particles and the text among the children
 * and records the height that the bounce returns to. The tweens and the coroutine are stopped when
 * the gate is destroyed.
 */
#include "game/template/pickups/Gate.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/text/NumberText.h"

namespace tarnline::runner {
namespace {

constexpr float busySeconds = 0.25f;
constexpr float fadeSeconds = 0.25f;
constexpr float stretch = 1.5f;
constexpr float stretchSeconds = 0.32f;
constexpr float settleSeconds = 0.4f;

}  // namespace

// A gate of 0 multiplies by nothing, and says so: dividing by it would have no number to show.
std::string GateLabel(GateReward type, float count) {
    if (type == GateReward::ADD) return (count > 0 ? "+" : "") + GeneralText(count);
    // The reciprocal turns a fraction into a divisor: 0.5 gives 1 / 0.5 = 2, shown as "/2".
    if (count >= 1 || count == 0) return "x" + GeneralText(count);
    return fmt::format("/{}", SaturatingCast(1 / count));
}

CONTENT_TYPE(Gate);

void Gate::Describe(Fields& fields) {
    fields("gateRewardType", gateRewardType)("gateRewardCount", gateRewardCount);
    fields("gateInner", gateInner)("animate", animate);
    fields.Check(gateInner || !animate, "needs a gateInner to animate");
}

void Gate::Start() {
    particle = GetComponentInChildren<ParticleSystem>();
    rewardText = GetComponentInChildren<Text>();
    initialScaleY = transform->LocalScale().y;
}

void Gate::OnDestroy() {
    gateFadeAnim.Kill();
    scaleAnim.Kill();
    StopAllCoroutines();
}

void Gate::SetRewardText() {
    rewardText->SetText(GateLabel(gateRewardType, gateRewardCount));
}

void Gate::OnInteract(Vec3 /*playerPosition*/) {
    StartCoroutine(GateRoutine());
    if (!animate) return;
    gateFadeAnim = tween::Fade(gateInner, 0, fadeSeconds).SetEase(Ease::Linear);
    // A height of 2 stretches to 3 and settles back at 2, in 0.72 seconds altogether.
    scaleAnim = tween::Sequence(this)
                    .Append(tween::ScaleY(transform, initialScaleY * stretch, stretchSeconds).SetEase(Ease::OutSine))
                    .Append(tween::ScaleY(transform, initialScaleY, settleSeconds).SetEase(Ease::OutCubic));
    if (particle) particle->Play();
    // One test serves both kinds of reward: adding -5 and multiplying by 0.5 are both negative,
    // while multiplying by 1 is positive.
    EventManager::instance->CollectItem(gateRewardCount < 1 ? ItemType::NEGATIVE : ItemType::POSITIVE);
    EventManager::instance->AddGateReward(gateRewardType, gateRewardCount);
}

Routine Gate::GateRoutine() {
    co_await Seconds(busySeconds);
}

}  // namespace tarnline::runner
