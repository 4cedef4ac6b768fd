/*
 * Shows level changes as floating labels. The manager takes a notifier from its pool, parents it
 * and initializes it; the notifier then animates itself and, on completion, hands itself back
 * through the manager's `Instance`.
 */
#include "game/screens/widgets/UILevelNotifier.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"

namespace tarnline {
namespace {

constexpr float riseSeconds = 1;
// An anchored position, not a distance: the label ends at 400 wherever it began.
constexpr float endHeight = 400;
constexpr float endScale = 0.8f;

}  // namespace

CONTENT_TYPE(UILevelNotifier);
CONTENT_TYPE(UILevelNotifierManager);

void UILevelNotifier::Describe(Fields& fields) {
    fields("notifierText", notifierText)("notifierTextNegative", notifierTextNegative);
}

void UILevelNotifier::InitializeNotifier(Vec2 initialAnchorPos, std::string_view textMsg, bool positive) {
    // A reused notifier still has the height and the 0.8 scale of its last flight, so both are set
    // anew.
    GetComponent<RectTransform>()->SetAnchoredPosition(initialAnchorPos);
    transform->SetLocalScale(Vec3(1));
    transform->SetAsFirstSibling();
    notifierText->gameObject->SetActive(positive);
    notifierTextNegative->gameObject->SetActive(!positive);
    (positive ? notifierText : notifierTextNegative)->SetText(textMsg);
    AnimateNotifier();
}

void UILevelNotifier::AnimateNotifier() {
    rectAnim.Kill();
    // Join runs the shrinking alongside the rise, so the notifier returns after 1 s, not 2.
    rectAnim =
        tween::Sequence(this)
            .Append(tween::AnchorPosY(GetComponent<RectTransform>(), endHeight, riseSeconds).SetEase(Ease::OutCirc))
            .Join(tween::Scale(transform, endScale, riseSeconds).SetEase(Ease::InSine))
            .OnComplete(this, &UILevelNotifier::OnAnimationComplete);
}

void UILevelNotifier::ChangeColor(Color newColor) {
    notifierText->color = newColor;
}

void UILevelNotifier::OnAnimationComplete() {
    UILevelNotifierManager::Instance->ReturnToPool(this);
}

void UILevelNotifierManager::Describe(Fields& fields) {
    ObjectPool::Describe(fields);
    fields("initialAnchorPos3D", initialAnchorPos3D);
}

void UILevelNotifierManager::IncreaseLevel(int level) {
    // A negative change is shown as a loss: -2 gives "-2", while 0 stays here and gives "+0".
    if (level < 0) return DecreaseLevel(level);
    Spawn(fmt::format("+{}", level), true);
}

void UILevelNotifierManager::DecreaseLevel(int level) {
    // Widened before `abs`, since the lowest int has no positive counterpart in 32 bits.
    Spawn(fmt::format("-{}", std::abs(int64_t{level})), false);
}

void UILevelNotifierManager::Spawn(std::string_view text, bool positive) {
    const auto notifier = Get();
    notifier->transform->SetParent(parent ? parent : transform, Keep::LocalPose);
    notifier->InitializeNotifier(initialAnchorPos3D, text, positive);
}

}  // namespace tarnline
