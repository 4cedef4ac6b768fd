/*
 * Scales and colours one multiplier label, and resets it whenever the win screen opens.
 */
#include "game/screens/results/WinPanelMultiplierText.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/core/events/UIEventManager.h"

namespace tarnline {
namespace {

constexpr float scaleSeconds = 0.15f;

}  // namespace

CONTENT_TYPE(WinPanelMultiplierText);

void WinPanelMultiplierText::Describe(Fields& fields) {
    fields("targetColor", targetColor)("startScale", startScale)("targetScale", targetScale);
}

void WinPanelMultiplierText::Awake() {
    myText = GetComponent<Text>();
}

void WinPanelMultiplierText::OnEnable() {
    Listen(UIEventManager::OnChangeScreen, [this](UIScreenType screen) {
        if (screen != UIScreenType::WIN) return;
        Deactivate();
        // Finishes the shrink at once, so the label opens at its start scale.
        scaleTween.Complete();
    });
}

void WinPanelMultiplierText::SetText(std::string_view value) {
    myText->SetText(fmt::format("{}x", value));
}

void WinPanelMultiplierText::Become(Vec3 scale, Color color) {
    // An unfinished tween would pull the scale against the new one.
    scaleTween.Kill();
    scaleTween = tween::Scale(transform, scale, scaleSeconds).SetEase(Ease::Linear);
    // The colour changes at once; only the scale is eased.
    myText->color = color;
}

}  // namespace tarnline
