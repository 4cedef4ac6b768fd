#pragma once

#include "game/garage/customization/CustomizationType.h"
#include "game/screens/results/EndPanelBase.h"

namespace tarnline {

class LeagueWinUIManager;
class MoneyOverview;
class UIRewardedButton;
class WinPanelMultiplierText;

/// Advances the level and pays the race: plainly, or for an advert or a ticket times what the swinging arrow shows.
class WinScreen : public EndPanelBase {
public:
    /// The last one woken.
    static inline Handle<WinScreen> Instance;

    void Describe(Fields& fields) override;

    /// Announces an item that this win has unlocked.
    void SetCustomizationItemUnlockInfoPanel(std::string_view itemTypeInfo, Handle<Sprite> itemTypeSprite,
                                             Handle<Sprite> itemSprite, Color itemSpriteColor, Vec3 itemSpriteScale,
                                             Vec3 itemLocalPosition, CustomizationType type);
    void ResetCustomizationUnlockInfoPanel();

    void WinScreenActive();
    /// Sets the arrow swinging.
    void PlayClaimRewardAnimation();
    /// Stops the arrow where it is.
    void KillTweenAnimation() { sliderTween.Kill(); }
    void NoThanksButton();
    /// Leaves at once, unpaid.
    void NoThanksAction();
    /// As a whole number.
    void SetEarnedCoinText(double value);
    static void UpdateTexts(const std::vector<Handle<Text>>& texts, std::string_view msg);

    /// With `racing`, the panel pays a highway race by its overview, and that race's level advances.
    void SetHighwayRace(bool racing, Handle<MoneyOverview> overview) {
        racingAB = racing;
        moneyOverview = overview;
    }
    bool RacingAB() const { return racingAB; }
    Handle<MoneyOverview> MoneyOverviewPanel() const { return moneyOverview; }

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override;
    void NextLevelInvoker() override;

    void UIEventManager_OnChangeScreen(UIScreenType screen);
    double BaseIncome();
    void AdvanceLevel();
    void ShowLeagueProgress();
    Routine ConfettiRoutine();
    int CalculateRewardedMultiply();
    void Light(Handle<WinPanelMultiplierText> label);

    void UiRewardedButton_OnButtonClicked();
    void UiRewardedButton_OnRewardedButtonClicked(bool tickedUsed);
    void ShowRewarded();
    void NextLevelWRewarded();
    void ReopenClaims();
    void SetRewardedCoin();
    void InterstitialClosedAction();
    void PayAndLeave(double amount);
    void SetButtonsInteractable(bool interactable);

    Handle<Text> earnedCoinText;
    std::vector<Handle<Text>> getCoinTexts;
    std::vector<Handle<Text>> rewardedCoinTexts;
    std::vector<Handle<Text>> multiplyTexts;
    Handle<Transform> sliderArrow;
    /// The arrow's first and last angle, in degrees.
    Vec2 sliderArrowBoundary{0};
    /// Seconds for one swing.
    float arrowSpeed = 1;
    /// From x2 to x5.
    std::array<Handle<WinPanelMultiplierText>, 4> multiplierTexts;
    /// The labels light up, and the arrow eases.
    bool claimButtonAB = true;
    Handle<Button> rewardedButton;
    Handle<UIRewardedButton> uiRewardedButton;
    Handle<Button> noThanksButton;
    std::vector<Handle<ParticleSystem>> confetties;
    Handle<LeagueWinUIManager> dragWin;
    Handle<GameObject> progressPanel;
    /// The panel ends a highway race, whose overview names the income.
    bool racingAB = false;
    Handle<MoneyOverview> moneyOverview;

    Handle<Transform> customizationItemUnlockedInfoPanel;
    Handle<Text> unlockedCustomizationItemTypeText;
    Handle<Image> unlockedItemTypeImage;
    Handle<Image> unlockedItemImage;

    Tween sliderTween;
    Handle<WinPanelMultiplierText> litMultiplierText;
    int currentMultiply = 2;
    double collectedMoney = 0;
    /// As it stood when the race button was pressed, so the tutorial race itself advances nothing.
    bool IsTutorialCompleted = false;
    /// A claim is under way or paid, and no other is taken.
    bool claiming = false;
};

}  // namespace tarnline
