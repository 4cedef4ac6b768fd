/*
 * Bounces a button on a click, or when other code asks, and can let it breathe until then. Both
 * motions are measured from the scale found in Start, so repeated bounces do not add up.
 */
#include "game/screens/widgets/UIButton.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/screens/widgets/Swell.h"

namespace tarnline {
namespace {

constexpr float breathScale = 1.1f;
constexpr float breathSeconds = 0.66f;
constexpr float bounceScale = 1.05f;
constexpr float pressSeconds = 0.12f;
constexpr float shortBounceSeconds = 0.1f;

}  // namespace

CONTENT_TYPE(UIButton);

void UIButton::Describe(Fields& fields) {
    fields("clickScaleAnimation", clickScaleAnimation)("scaleNotify", scaleNotify);
}

void UIButton::Start() {
    initialScale = transform->LocalScale();
    if (const auto button = GetComponent<Button>()) button->onClick.Add(this, &UIButton::ButtonOnClick);
    if (!scaleNotify) return;
    tween::Scale(transform, initialScale * breathScale, breathSeconds)
        .SetEase(Ease::OutSine)
        .SetLoops(Tween::forever, Loop::Yoyo);
}

void UIButton::ButtonOnClick() {
    if (clickScaleAnimation) ButtonOnClickManual();
}

void UIButton::ButtonOnClickManual() {
    Bounce(pressSeconds);
}

void UIButton::Animation() {
    // Bounce itself starts from whatever scale the transform has, so the rest scale must be set
    // before it.
    transform->SetLocalScale(initialScale);
    Bounce(shortBounceSeconds);
}

void UIButton::Bounce(float secondsEachWay) {
    // Two tweens must not drive one scale. This also ends the endless breathing, which nothing
    // here starts again.
    tween::Kill(transform);
    Swell(transform, initialScale, initialScale * bounceScale, secondsEachWay, Ease::OutSine, Ease::InSine);
}

}  // namespace tarnline
