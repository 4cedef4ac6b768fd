#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/text/NumberText.h"

namespace tarnline {

/// The stamina's bar, and the drift speed beside it.
class StaminaBar : public Component {
public:
    void Describe(Fields& fields) override {
        fields("filledImage", filledImage)("gradientColor", gradientColor)("rewardedBarColor", rewardedBarColor);
        fields("dragSpeedText", dragSpeedText)("dragSpeedKMHText", dragSpeedKMHText);
        fields("regenerationTime", regenerationTime)("maxStamina", maxStamina);
    }

    /// As last announced; the bar is filled by fractions.
    float currentMaxStamina = 0;
    // Read by nothing.
    float regenerationTime = 5;
    float maxStamina = 10;
    /// Never started; a filling bar kills it.
    Tween regenerationTween;

private:
    static constexpr float milesPerKilometre = 0.621f;

    void OnEnable() override {
        Listen(EventManager::OnStaminaBarInteraction, &StaminaBar::OnStamina);
        Listen(EventManager::OnSetDriftSpeed, &StaminaBar::ShowSpeed);
        Listen(EventManager::OnSpeedUnitSettingsChanged, &StaminaBar::SetUnit);
        Listen(EventManager::OnSendCurrentMaxStamina, [this](float most) { currentMaxStamina = most; });
        Listen(EventManager::OnRewardStarted, [this](RewardedType type) { OnBoost(type, true); });
        Listen(EventManager::OnRewardEnded, [this](RewardedType type) { OnBoost(type, false); });
        Listen(EventManager::OnRaceButtonClicked, [this] {
            _staminaRewarded = false;
            SetFill(0);
        });
    }

    void OnStamina(StaminaState state, float fraction) {
        if (state == StaminaState::Fill) {
            regenerationTween.Kill();
            SetFill(1 - fraction);
        } else if (!_staminaRewarded) {
            SetFill(fraction);
        }
    }

    // Set from the event, not flipped: the race button clears the look, and a flip at the boost's end would turn it
    // back on with no boost running, leaving the bar full and deaf to the drift.
    void OnBoost(RewardedType type, bool running) {
        if (type != RewardedType::TIRE) return;
        _staminaRewarded = running;
        SetFill(1);
        if (running) filledImage->color = rewardedBarColor;
    }

    void SetFill(float amount) {
        filledImage->fillAmount = Clamp01(amount);
        filledImage->color = gradientColor.Evaluate(filledImage->fillAmount);
    }

    void ShowSpeed(float kmh) { dragSpeedText->SetText(FormatPattern(useMPH ? kmh * milesPerKilometre : kmh, "F0")); }

    void SetUnit(bool mph) {
        useMPH = mph;
        dragSpeedKMHText->SetText(mph ? "mph" : "kmh");
    }

    Handle<Image> filledImage;
    /// By how full the bar is.
    Gradient gradientColor;
    Color rewardedBarColor;
    Handle<Text> dragSpeedText;
    Handle<Text> dragSpeedKMHText;

    bool useMPH = false;
    bool _staminaRewarded = false;
};

CONTENT_TYPE(StaminaBar);

}  // namespace tarnline
