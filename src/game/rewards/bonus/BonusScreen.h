#pragma once

#include "game/Prelude.h"
#include "game/rewards/RewardedType.h"

namespace tarnline {

class RewardedSlider;
class UIButton;
class UIRewardedButton;
class UIRewardedTimer;
class UpgradeBonusAnimator;

/// The popup of an offer: claim it several times over for an advert or a ticket, or take it once for nothing.
/// The interface holds two copies, one with the multiplier's slider; the install's test group keeps one of them.
class BonusScreen : public Component {
public:
    /// The copy that stayed.
    static inline Handle<BonusScreen> instance;

    static double CalculateAverageMoney();
    static double CalculateMinMoney();

    void Describe(Fields& fields) override;

    void OpenBonusScreen(RewardedType type);
    /// Asks for the advert. The first offer of all is free.
    void GetReward(int multiplier);
    /// The advert or the ticket has paid off.
    void OnRewardedComplete(int multiplier);
    void OnRewardedClosed();
    void Nothanks();
    void OnInterstitialComplete();

    /// A flying token has landed on its card, with a level that was had when it took off.
    void OnBonusAnimationCompleted(bool isTire, bool isIncome);

    /// The claim button.
    Handle<UIRewardedButton> uiRewardedButton;
    /// The same button's press, which the rewarded button hears for itself.
    Handle<Button> GetRewardButton;
    Handle<Button> NoThanksButton;
    /// To be read only.
    RewardedType currentRewardedType = RewardedType::SPEED;

private:
    using ViewGroup = std::vector<Handle<GameObject>>;

    /// What a claim of income pays on the screen with no slider.
    static constexpr int plainIncomeMultiplier = 5;

    void Awake() override;
    void OnEnable() override;

    // What is shown.
    void RewardedIconHandler();
    void CloseAll();
    void ShowView(const ViewGroup& group, std::string_view header, std::string_view decline, bool withSlider);
    void ShowOffer();
    void ShowIncome();
    void ShowItem();
    void SetClaimButtonText(int multiplier);
    void StopSlider();
    bool IsItemOffer() const {
        return currentRewardedType >= RewardedType::PAINT && currentRewardedType <= RewardedType::TEXTURE;
    }

    // What is paid.
    void UiRewardedButton_OnRewardedButtonClicked(bool tickedUsed);
    void FirstTimeRew();
    void Decline();
    Routine ShowInterstitialRoutine();
    bool Settle();
    void GainReward(int rewardMultiplier, bool claimed);
    void GainAllUpgrades(int multiplier, bool claimed);
    Routine GainAllBoosts();
    void GainItem();
    void ChangeFirstTimeStatus();

    Handle<Text> headerText;
    Handle<Text> moneyText;
    Handle<Text> enoughText;
    Handle<Text> claimText;
    Handle<Text> addUpgradeText;
    Handle<Image> rewardedIcon;
    Handle<Image> moneyImage;

    ViewGroup incomeObject;
    ViewGroup tireObject;
    ViewGroup powerObject;
    ViewGroup SpeedTireIncomeObjects;
    ViewGroup CustomizationObjects;
    ViewGroup AllUpgradesInOneObjects;
    ViewGroup NosObjects;
    Handle<Image> CustomizationOfferPanelImage;
    Handle<Sprite> CustomizationOfferPanelImageDefaultSprite;
    Handle<Image> CustomizationTypeImage;

    // Only the slider's copy has these.
    Handle<RewardedSlider> rewardedSlider;
    Handle<GameObject> incomeBGFirstOffer;
    Handle<GameObject> incomeSliderOffer;

    // Each upgrade has a card in each layout of the garage.
    std::vector<Handle<UIButton>> tireButton;
    std::vector<Handle<UIButton>> powerButton;
    std::vector<Handle<UIButton>> incomeButton;
    Handle<UpgradeBonusAnimator> bonusAnimator;
    /// The boosts that the claim-all offer starts.
    std::vector<Handle<UIRewardedTimer>> _rewardedButtonsWorksWithType1;

    RoutineHandle interstitialRoutine;
    /// An offer is on show, and has not been paid.
    bool offerOpen = false;
    /// The one that the captions name, so that they are written only when it changes.
    int shownMultiplier = 0;
};

}  // namespace tarnline
