/*
 * Keeps four labels in an array ordered by role, and turns the carousel by rotating that array.
 * Start records where each role rests; SetGear writes the numbers and, if asked, tweens each label
 * towards the slot before its own; a delayed OnAnimComplete then rotates the roles and seats the
 * labels exactly. Initialize has to come before SetGear, because no gear is shown while the total
 * is 0.
 */
#include "game/race/hud/UIGearIndicator.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"

namespace tarnline {
namespace {

/// The roles change a little after the labels have landed.
constexpr float settleSeconds = 0.033f;

Handle<RectTransform> RectOf(const Handle<Text>& label) {
    return label->GetComponent<RectTransform>();
}

}  // namespace

CONTENT_TYPE(UIGearIndicator);

void UIGearIndicator::Describe(Fields& fields) {
    fields("prevGearTMP", labels[previous])("currentGearTMP", labels[current]);
    fields("nextGearTMP", labels[next])("tempTMP", labels[spare]);
    fields("inRect", inRect)("outRect", outRect)("animTime", animTime);
}

void UIGearIndicator::Start() {
    for (Role role : {previous, current}) {
        slots[role] = {RectOf(labels[role])->AnchoredPosition(), labels[role]->transform->LocalScale(),
                       labels[role]->color};
    }
    slots[next] = {RectOf(labels[next])->AnchoredPosition(), slots[previous].scale, slots[previous].color};
    slots[spare] = {inRect->AnchoredPosition(), Vec3(0), slots[previous].color};
    Seat();
}

void UIGearIndicator::Initialize(int gearCount) {
    totalGear = gearCount;
    SetGear(0, false);
}

void UIGearIndicator::SetGear(int currentGear, bool anim) {
    gear = currentGear + 1;
    if (gear > totalGear) return;
    // A shift during a turn completes that turn first, so the numbers below go to labels that
    // already have their new roles.
    if (IsInvoking(&UIGearIndicator::OnAnimComplete)) OnAnimComplete();

    // Before a turn, the new gear is still on the next label. Every slot outside the car's gears is blank, or the first
    // shift would slide a "0" out of the previous one.
    for (int number = gear - (anim ? 2 : 1); const auto& label : labels) {
        // With 5 gears, turning to gear 2 writes blank, 1, 2, 3; without a turn it is 1, 2, 3, 4.
        label->SetText(number >= 1 && number <= totalGear ? std::to_string(number) : "");
        ++number;
    }
    labels[current]->gameObject->SetActive(true);
    if (anim) SetCurrentGear();
}

void UIGearIndicator::SetCurrentGear() {
    const Slot exit{outRect->AnchoredPosition(), Vec3(0), slots[previous].color};
    for (int role = previous; role < roleCount; ++role) {
        const Slot& slot = role == previous ? exit : slots[role - 1];
        tween::AnchorPos(RectOf(labels[role]), slot.position, animTime);
        tween::Scale(labels[role]->transform, slot.scale, animTime);
        tween::Tint(labels[role], slot.color, animTime);
    }
    Invoke(&UIGearIndicator::OnAnimComplete, animTime + settleSeconds);
}

void UIGearIndicator::OnAnimComplete() {
    // When SetGear calls this early, the delayed call is still waiting and would rotate the labels
    // a second time.
    CancelInvoke();
    // The label that has just left becomes the spare, which Seat puts at the entrance with no
    // size.
    std::ranges::rotate(labels, labels.begin() + 1);
    Seat();
}

void UIGearIndicator::Seat() {
    for (int role = previous; role < roleCount; ++role) {
        const auto rect = RectOf(labels[role]);
        tween::Kill(rect);
        tween::Kill(labels[role]);
        rect->SetAnchoredPosition(slots[role].position);
        rect->SetLocalScale(slots[role].scale);
        labels[role]->color = slots[role].color;
    }
}

}  // namespace tarnline
