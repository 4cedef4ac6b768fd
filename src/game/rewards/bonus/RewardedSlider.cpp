/*
 * Turns the angle of a swinging arrow into a reward multiplier. PlayClaimRewardAnimation writes
 * the band labels for the offer and starts an endless tween, whose every step passes through Swing
 * to turn the arrow, read it back and raise the event. A claim reads the arrow through the same
 * ReadArrow, so the lit label and the number paid come from one calculation. SetActive changes
 * only what is visible and leaves the swing running.
 */
#include "game/rewards/bonus/RewardedSlider.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/screens/results/WinPanelMultiplierText.h"

namespace tarnline {

std::optional<int> SliderBand(float degrees) {
    constexpr float leftEnd = 90;
    constexpr std::array<float, sliderBandCount> rightEdges = {30, -15, -60, -90};

    // An angle read back from a transform may be given as 0 to 360, so 345 stands for -15, which
    // is still band 1.
    if (degrees > 180) degrees -= 360;
    if (degrees > leftEnd) return {};
    for (int band = 0; band < sliderBandCount; ++band) {
        // The edges fall from left to right, so the first match is the band. An edge belongs to
        // the band on its left: 30 is band 0, and 29 is band 1.
        if (degrees >= rightEdges[band]) return band;
    }
    return {};
}

int SliderMultiplier(std::optional<int> band, bool nitro) {
    // Band 2 gives 4, or 3 for nitro.
    return band ? *band + (nitro ? 1 : 2) : 2;
}

CONTENT_TYPE(RewardedSlider);

void RewardedSlider::UpdateTexts(const std::vector<Handle<Text>>& labels, std::string_view text) {
    for (const Handle<Text>& label : labels) label->SetText(text);
}

void RewardedSlider::Describe(Fields& fields) {
    fields("sliderArrow", sliderArrow)("sliderArrowBoundary", sliderArrowBoundary)("arrowSpeed", arrowSpeed);
    fields("multiplierTexts", multiplierTexts);
    fields("currentMutliplierText", currentMutliplierText)("oldMultipilerText", oldMultipilerText);
}

void RewardedSlider::Awake() {
    _canvasGroup = GetComponent<CanvasGroup>();
}

void RewardedSlider::SetActive(bool isActive) {
    _canvasGroup->SetShown(isActive);
}

void RewardedSlider::PlayClaimRewardAnimation(RewardedType rewardedType) {
    currentRewardedType = rewardedType;
    for (int band = 0; band < sliderBandCount; ++band) {
        multiplierTexts[band]->SetText(std::to_string(SliderMultiplier(band, rewardedType == RewardedType::NOS)));
    }
    LightBand({});
    // The old swing has to end first, or two tweens would turn the same arrow.
    KillTweenAnimation();
    sliderArrow->SetLocalEulerAngles({0, 0, sliderArrowBoundary.x});
    // `arrowSpeed` is a duration here, so a larger value makes the arrow slower.
    sliderTween = tween::Value(this, sliderArrowBoundary.x, sliderArrowBoundary.y, arrowSpeed,
                               [this](float degrees) { Swing(degrees); })
                      .SetEase(Ease::InSine)
                      .SetLoops(Tween::forever, Loop::Yoyo);
}

void RewardedSlider::Swing(float degrees) {
    sliderArrow->SetLocalEulerAngles({0, 0, degrees});
    // ReadArrow compares with the previous `currentMultiply`, so this is stored only afterwards;
    // that gives one haptic pulse for each change.
    currentMultiply = ReadArrow(currentRewardedType == RewardedType::NOS);
    UpdateRWTextMultiplier(currentMultiply);
}

void RewardedSlider::LightBand(std::optional<int> lit) {
    litBand = lit;
    for (int band = 0; band < sliderBandCount; ++band) {
        // An empty `lit` equals no band, which puts out every label.
        band == lit ? multiplierTexts[band]->Activate() : multiplierTexts[band]->Deactivate();
    }
}

int RewardedSlider::ReadArrow(bool nitro) {
    const std::optional<int> lit = SliderBand(sliderArrow->LocalEulerAngles().z);
    if (lit != litBand) LightBand(lit);
    const int multiplier = SliderMultiplier(lit, nitro);
    // The arrow also swings unseen, behind offers that have no multiplier.
    const bool seen = _canvasGroup->alpha > 0;
    if (seen && multiplier != currentMultiply) EventManager::instance->SendHapticPulse(HapticType::Light);
    return multiplier;
}

}  // namespace tarnline
