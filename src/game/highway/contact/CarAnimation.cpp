/*
 * Plays a body move by turning its type into a state name through AnimationProperties, and can put
 * the body back to its rest pose; without an animator the moves show nothing.
 */
#include "game/highway/contact/CarAnimation.h"

namespace tarnline::highway {

CONTENT_TYPE(CarAnimation);

void CarAnimation::Describe(Fields& fields) {
    fields("carAnimator", carAnimator)("centerPivot", centerPivot);
}

void CarAnimation::Awake() {
    if (!carAnimator) carAnimator = GetComponentInChildren<engine::Animator>(Search::IncludeInactive);
}

void CarAnimation::PlayAnimation(CarAnimationType type) {
    // Awake may not have run yet, or may have found nothing, so the search is repeated here.
    if (!carAnimator) carAnimator = GetComponentInChildren<engine::Animator>(Search::IncludeInactive);
    if (!carAnimator) return;
    const std::string& state = AnimationProperties::Instance()->GetStateName(type);
    if (state.empty() || !carAnimator->HasState(state)) return;
    carAnimator->Play(state);
}

void CarAnimation::IdleTrigger() {
    if (carAnimator) carAnimator->SetTrigger("Idle");
}

void CarAnimation::SetEndSpeed(float speed) {
    if (carAnimator) carAnimator->SetFloat("EndSpeed", speed);
}

void CarAnimation::ResetAnimation() {
    // A running animator could write its own pose over the pivot while the three values are set.
    if (carAnimator) carAnimator->SetEnabled(false);
    if (centerPivot) {
        centerPivot->SetLocalPosition(Vec3(0));
        centerPivot->SetLocalRotation(Quat());
        centerPivot->SetLocalScale(Vec3(1));
    }
    if (carAnimator) carAnimator->SetEnabled(true);
}

}  // namespace tarnline::highway
