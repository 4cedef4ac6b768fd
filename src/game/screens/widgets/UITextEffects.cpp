/*
 * Keeps a label moving with two loops, one of scale and one of colour, each of which starts its
 * next pass from its own completion callback. Initialize looks up the handles that the other
 * methods use, so it has to run before them. AnimatePos works beside the loops, on position and
 * canvas group alpha, which neither loop touches.
 */
#include "game/screens/widgets/UITextEffects.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"

namespace tarnline {
namespace {

/// The throb comes back faster than it went.
constexpr float scaleReturnShare = 0.66f;
constexpr float flashSeconds = 0.125f;
constexpr float flashReturnSeconds = 0.075f;
/// A fade to above `opaqueAlpha` starts from `faintAlpha`, and one to below `faintAlpha` starts from 1.
constexpr float opaqueAlpha = 0.9f;
constexpr float faintAlpha = 0.4f;

}  // namespace

CONTENT_TYPE(UITextEffects);

void UITextEffects::Describe(Fields& fields) {
    fields("scaleAnimation", scaleAnimation)("initialScale", initialScale)("endScale", endScale)("scaleTime",
                                                                                                 scaleTime);
    fields("colorAnimation", colorAnimation)("defaultColor", defaultColor)("animationColor", animationColor);
}

void UITextEffects::Initialize() {
    canvasGroup = GetComponent<CanvasGroup>();
    uiText = GetComponentInChildren<Text>();
    rectTransform = GetComponent<RectTransform>();
    tween::Kill(rectTransform);
    tween::Kill(uiText);
    ScaleAnimation();
    ColorAnimation();
}

void UITextEffects::ScaleAnimation() {
    if (!scaleAnimation) return;
    // With scaleTime at 0.12 the label takes 0.12 s to reach endScale and 0.12 * 0.66, about 0.08
    // s, to return. Each tween reads scaleTime when it is built, so SetScaleTime affects the next
    // one, not the one running.
    tween::Scale(transform, endScale, scaleTime).SetEase(Ease::Linear).OnComplete(this, [this] {
        tween::Scale(transform, initialScale, scaleTime * scaleReturnShare)
            .SetEase(Ease::Linear)
            .OnComplete(this, &UITextEffects::ScaleAnimation);
    });
}

void UITextEffects::ColorAnimation() {
    if (!colorAnimation) return;
    tween::Sequence(uiText)
        .Append(tween::Tint(uiText, animationColor, flashSeconds).SetEase(Ease::Linear))
        .Append(tween::Tint(uiText, defaultColor, flashReturnSeconds).SetEase(Ease::Linear))
        .OnComplete(this, &UITextEffects::ColorAnimation);
}

void UITextEffects::SetText(std::string_view msg) {
    uiText->SetText(msg);
}

void UITextEffects::PlaceText(Vec2 anchoredPos) {
    rectTransform->SetAnchoredPosition(anchoredPos);
    canvasGroup->alpha = 0;
}

void UITextEffects::AnimatePos(Vec2 anchoredPos, float time, Ease easing, float fade) {
    // A fade to 1 starts from 0.4 and a fade to 0 starts from 1. A target from 0.4 to 0.9 keeps
    // the current alpha, so 0.5 right after PlaceText rises from 0.
    if (fade > opaqueAlpha) canvasGroup->alpha = faintAlpha;
    if (fade < faintAlpha) canvasGroup->alpha = 1;
    tween::AnchorPos(rectTransform, anchoredPos, time).SetEase(easing);
    tween::Fade(canvasGroup, fade, time).SetEase(easing);
}

}  // namespace tarnline
