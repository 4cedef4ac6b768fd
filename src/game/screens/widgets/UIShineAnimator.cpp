/*
 * Slides the object's RectTransform from initialPosition to endPosition and loops because each
 * finished tween calls StartShineAnimation, which puts the object back at the start and builds a
 * new tween with the same delay.
 */
#include "game/screens/widgets/UIShineAnimator.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/events/UIEventManager.h"

namespace tarnline {

CONTENT_TYPE(UIShineAnimator);

void UIShineAnimator::Describe(Fields& fields) {
    fields("initialPosition", initialPosition)("endPosition", endPosition)("easing", easing);
    fields("shineAnimTime", shineAnimTime)("shineAnimDelayTime", shineAnimDelayTime);
    fields("activateOnStart", activateOnStart);
}

void UIShineAnimator::OnEnable() {
    // Without the flag nothing is subscribed here, and the sweep waits for a call to
    // StartShineAnimation.
    if (!activateOnStart) return;
    Listen(UIEventManager::OnChangeScreen, [this](UIScreenType screen) {
        if (screen == UIScreenType::SHOPOFFER) StartShineAnimation();
    });
}

void UIShineAnimator::ResetAnimation() {
    // The old tween goes first, so that it cannot move the object away from the position set next.
    shineTween.Kill();
    GetComponent<RectTransform>()->SetAnchoredPosition(initialPosition);
}

void UIShineAnimator::StartShineAnimation() {
    ResetAnimation();
    shineTween = tween::AnchorPos(GetComponent<RectTransform>(), endPosition, shineAnimTime)
                     .SetEase(easing)
                     .SetDelay(shineAnimDelayTime)
                     .OnComplete(this, &UIShineAnimator::StartShineAnimation);
}

}  // namespace tarnline
