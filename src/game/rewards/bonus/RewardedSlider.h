#pragma once

#include "game/Prelude.h"
#include "game/rewards/RewardedType.h"

namespace tarnline {

class WinPanelMultiplierText;

inline constexpr int sliderBandCount = 4;

/// The band under an arrow at that angle, from 0 on the left. None off the dial.
std::optional<int> SliderBand(float degrees);
/// 2 to 5, and for nitro 1 to 4. Off the dial it is 2 for both.
int SliderMultiplier(std::optional<int> band, bool nitro);

/// The dial of the bonus screen: an arrow swings over four multipliers until the player claims.
class RewardedSlider : public Component {
public:
    static void UpdateTexts(const std::vector<Handle<Text>>& labels, std::string_view text);

    void Describe(Fields& fields) override;

    void SetActive(bool isActive);
    /// Starts the swing from its beginning.
    void PlayClaimRewardAnimation(RewardedType rewardedType);
    void KillTweenAnimation() { sliderTween.Kill(); }

    // Each reads the arrow, and lights its band's label.
    double CalculateRewardedMultiply() { return ReadArrow(false); }
    double CalculateRewardedMultiplyForNos() { return ReadArrow(true); }

    /// On every frame of the swing.
    Event<int> UpdateRWTextMultiplier;

    // Labels that the dial does not write: its bands' own labels show the multipliers.
    Handle<WinPanelMultiplierText> currentMutliplierText;
    Handle<WinPanelMultiplierText> oldMultipilerText;

private:
    void Awake() override;
    void Swing(float degrees);
    int ReadArrow(bool nitro);
    void LightBand(std::optional<int> lit);

    Handle<Transform> sliderArrow;
    /// The angles at which a swing starts and turns.
    Vec2 sliderArrowBoundary{90, -90};
    /// The seconds of one swing.
    float arrowSpeed = 1;
    std::array<Handle<WinPanelMultiplierText>, sliderBandCount> multiplierTexts;

    Handle<CanvasGroup> _canvasGroup;
    Tween sliderTween;
    int currentMultiply = 2;
    std::optional<int> litBand;
    RewardedType currentRewardedType = RewardedType::SPEED;
};

}  // namespace tarnline
