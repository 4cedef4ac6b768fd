/*
 * Turns pointer events into clicks and styles the pen with which the button's tree is drawn. Press
 * and release only set the state from which the look is worked out at drawing time, on unscaled
 * time.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Time.h"
#include "engine/ui/CanvasDrawable.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

constexpr float releaseSeconds = 0.12f;
constexpr Color pressedTint{0.86f, 0.86f, 0.9f, 1};
constexpr Color disabledTint{0.8f, 0.8f, 0.8f, 1};

}  // namespace

CONTENT_TYPE(Button);

void Button::Describe(Fields& fields) {
    fields("onClick", calls)("interactable", interactable);
    fields("greyWhenDisabled", greyWhenDisabled)("pressedScale", pressedScale);
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*transform);
}

void Button::Click() {
    calls();
    onClick();
}

void Button::OnPointerDown(const PointerEvent&) {
    held = interactable;
}

void Button::OnPointerUp(const PointerEvent&) {
    if (std::exchange(held, false)) releaseTime = Time::Unscaled();
}

void Button::OnClick(const PointerEvent&) {
    if (IsInteractable()) Click();
}

float Button::PressDepth() const {
    // Falls from 1 to 0 after the release: 0.03 seconds later it is 1 - 0.25 = 0.75. The initial
    // release time of minus infinity gives 0.
    return held ? 1 : 1 - Clamp01(static_cast<float>(Time::Unscaled() - releaseTime) / releaseSeconds);
}

void Button::Style(CanvasPen& pen) const {
    // The exchange comes last, so only a disabled button marks the pen, and nested ones darken it
    // once.
    if (!interactable && greyWhenDisabled && !std::exchange(pen.grey, true)) pen.tint = pen.tint * disabledTint;

    const float depth = PressDepth();
    if (depth <= 0 || pressedScale == 1) return;
    const float scale = Lerp(1.0f, pressedScale, depth);
    const Vec3 center = transform->TransformPoint(Vec3(Rectangle().LocalRect().Center(), 0));
    Mat4 squeeze(scale);
    // Keeps the centre in place: at scale 0.94 a centre at 100 goes to 94 + 6.
    squeeze[3] = Vec4(center * (1 - scale), 1);
    pen.adjustment *= squeeze;
    pen.tint = pen.tint * Lerp(Color::white, pressedTint, depth);
}

}  // namespace engine
