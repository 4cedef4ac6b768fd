// What the bonus screen shows. BonusScreenPayout.cpp has what it pays.

#include "game/rewards/bonus/BonusScreen.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/text/CalcUtils.h"
#include "game/economy/flights/UpgradeBonusAnimator.h"
#include "game/rewards/bonus/RewardedSlider.h"
#include "game/rewards/offers/OfferControllerAB.h"
#include "game/screens/prompts/RateUsPanel.h"
#include "game/screens/widgets/UIButton.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/boosts/UIRewardedButton.h"
#include "game/services/boosts/UIRewardedTimer.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

constexpr float itemScale = 1.13131f;
constexpr float decalScale = 0.9213162f;

constexpr std::string_view oneIsEnough = "+1 is enough";
constexpr std::string_view noThanks = "No, thanks";

// With an average of 200, a multiplier of 3 formats 600 and puts a plus before it.
std::string MoneyGain(int multiplier) {
    return "+" + CalcUtils::FormatNumber(BonusScreen::CalculateAverageMoney() * multiplier);
}

void SetAllActive(const std::vector<Handle<GameObject>>& objects, bool active) {
    for (const Handle<GameObject>& object : objects) object->SetActive(active);
}

}  // namespace

CONTENT_TYPE(BonusScreen);

void BonusScreen::Describe(Fields& fields) {
    fields("uiRewardedButton", uiRewardedButton)("GetRewardButton", GetRewardButton)("NoThanksButton", NoThanksButton);
    fields("rewardedIcon", rewardedIcon);
    fields("headerText", headerText)("moneyText", moneyText)("enoughText", enoughText)("moneyImage", moneyImage);
    fields("claimText", claimText)("addUpgradeText", addUpgradeText);
    fields("incomeObject", incomeObject)("tireObject", tireObject)("powerObject", powerObject);
    fields("SpeedTireIncomeObjects", SpeedTireIncomeObjects)("AllUpgradesInOneObjects", AllUpgradesInOneObjects);
    fields("NosObjects", NosObjects)("CustomizationObjects", CustomizationObjects);
    fields("CustomizationOfferPanelImage", CustomizationOfferPanelImage);
    fields("CustomizationOfferPanelImageDefaultSprite", CustomizationOfferPanelImageDefaultSprite);
    fields("CustomizationTypeImage", CustomizationTypeImage);
    fields("rewardedSlider", rewardedSlider);
    fields("incomeBGFirstOffer", incomeBGFirstOffer)("incomeSliderOffer", incomeSliderOffer);
    fields("tireButton", tireButton)("powerButton", powerButton)("incomeButton", incomeButton);
    fields("bonusAnimator", bonusAnimator)("_rewardedButtonsWorksWithType1", _rewardedButtonsWorksWithType1);
}

void BonusScreen::Awake() {
    // A screen either has a slider or has none, and the setting says which sort is in use. With
    // RwSliderAB() false, a screen that has a slider compares true with false, switches itself off
    // and never becomes the instance.
    if (static_cast<bool>(rewardedSlider) != GeneralSettings::Instance()->RwSliderAB()) {
        gameObject->SetActive(false);
        return;
    }
    if (rewardedSlider) rewardedSlider->UpdateRWTextMultiplier.Add(this, &BonusScreen::SetClaimButtonText);
    if (!instance) instance = this;
}

void BonusScreen::OnEnable() {
    Listen(EventManager::OnInGameOfferPopped, &BonusScreen::OpenBonusScreen);
    Listen(EventManager::OnDynoOfferPopped, &BonusScreen::OpenBonusScreen);
    // Keeps the routine from running on into the next scene.
    Listen(EventManager::OnChangeScene, [this] { interstitialRoutine.Stop(); });
    Listen(EventManager::OnUpdateMoneySprite, [this](Handle<Sprite> sprite) { moneyImage->sprite = sprite; });
    Listen(NoThanksButton->onClick, &BonusScreen::Decline);
    Listen(uiRewardedButton->OnRewardedButtonClicked, &BonusScreen::UiRewardedButton_OnRewardedButtonClicked);
    // A ticket buys what was on show at the press, and there is no declining it afterwards.
    Listen(uiRewardedButton->OnButtonClicked, [this] {
        NoThanksButton->interactable = false;
        StopSlider();
    });
}

// The kind is stored first because the steps below read it. shownMultiplier goes back to 0 so that
// the slider's next report counts as new, even if the last offer ended on the same number.
// CloseAll() has to come before ShowOffer(), which only switches views on and would otherwise
// leave the previous offer's objects on show.
void BonusScreen::OpenBonusScreen(RewardedType type) {
    currentRewardedType = type;
    offerOpen = true;
    shownMultiplier = 0;
    if (rewardedSlider) {
        rewardedSlider->PlayClaimRewardAnimation(type);
        // The last offer may have left "CLAIM 3x NOS" here, and most kinds never write to this
        // label.
        claimText->SetText("CLAIM");
    }
    RewardedIconHandler();
    CloseAll();
    ShowOffer();
    AnalyticsManager::Instance->BonusScreenEvent();
    UIEventManager::instance->ChangeScreen(UIScreenType::BONUS);
}

// The first offer of all costs neither an advert nor a ticket, and cannot be declined.
void BonusScreen::RewardedIconHandler() {
    const bool free = RateUsPanel::IsFirstTime();
    rewardedIcon->gameObject->SetActive(!free);
    NoThanksButton->gameObject->SetActive(!free);
    // A ticket press disables the button, so each opening has to enable it again.
    NoThanksButton->interactable = true;
    free ? uiRewardedButton->TicketDisable() : uiRewardedButton->TicketActive();
    // Both objects are optional. Where both are set, exactly one of them shows.
    if (incomeBGFirstOffer) incomeBGFirstOffer->SetActive(free);
    if (incomeSliderOffer) incomeSliderOffer->SetActive(!free);
}

void BonusScreen::CloseAll() {
    // A new view group has to join this list too, or it would stay visible under the next offer.
    for (const ViewGroup* group : {&incomeObject, &tireObject, &powerObject, &SpeedTireIncomeObjects,
                                   &CustomizationObjects, &AllUpgradesInOneObjects, &NosObjects}) {
        SetAllActive(*group, false);
    }
}

void BonusScreen::ShowOffer() {
    using enum RewardedType;
    switch (currentRewardedType) {
        case SPEED: return ShowView(powerObject, "POWER LEVEL UP", oneIsEnough, true);
        case TIRE: return ShowView(tireObject, "TIRE LEVEL UP", oneIsEnough, true);
        case INCOME: return ShowIncome();
        case SPEEDTIREINCOME: return ShowView(SpeedTireIncomeObjects, "CLAIM ALL IN ONCE", noThanks, false);
        case ALLUPGRADESINONE: return ShowView(AllUpgradesInOneObjects, "UPGRADE ALL IN ONCE", noThanks, true);
        case NOS: return ShowView(NosObjects, "FREE NOS", noThanks, true);
        // Whatever has no case of its own ends here. Item kinds show the current offer; the rest
        // get an empty group and a blank header, so that no text from an earlier offer remains.
        default: return IsItemOffer() ? ShowItem() : ShowView({}, "", oneIsEnough, false);
    }
}

void BonusScreen::ShowView(const ViewGroup& group, std::string_view header, std::string_view decline, bool withSlider) {
    SetAllActive(group, true);
    headerText->SetText(header);
    enoughText->SetText(decline);
    // The first bonus pays its fixed five times whatever the arrow says, and the kinds that pay nothing have no
    // multiplier: a dial would offer either a choice it does not keep.
    if (rewardedSlider) rewardedSlider->SetActive(withSlider && !RateUsPanel::IsFirstTime());
}

void BonusScreen::ShowIncome() {
    ShowView(incomeObject, "BONUS INCOME", MoneyGain(1) + " is enough", true);
    // This figure stands until the slider reports a multiplier. It stays for good on a screen
    // without a slider and during the free first offer, when SetClaimButtonText() returns early.
    moneyText->SetText(MoneyGain(plainIncomeMultiplier));
}

void BonusScreen::ShowItem() {
    using enum RewardedType;
    // An item offer must already be current when the screen opens for an item kind, since it is
    // read here straight away.
    const OfferBaseClass& offer = *OfferControllerAB::Instance->CurrentOffer;
    ShowView(CustomizationObjects, offer.GetTabInfo(), noThanks, false);
    CustomizationTypeImage->sprite = offer.GetTabIcon();

    // The other kinds are only a colour.
    const RewardedType kind = currentRewardedType;
    const bool hasPicture = kind == WHEEL || kind == SPOILER || kind == TEXTURE;
    CustomizationOfferPanelImage->sprite = hasPicture ? offer.GetSprite() : CustomizationOfferPanelImageDefaultSprite;
    // White leaves a picture in its own colours, while a paint offer tints the default sprite with
    // the offer's colour. Sprite, colour and scale are written every time because one image serves
    // all item offers and would otherwise keep the values of the last one.
    CustomizationOfferPanelImage->color = hasPicture ? Color::white : offer.GetColor();
    CustomizationOfferPanelImage->transform->SetLocalScale(Vec3(kind == TEXTURE ? decalScale : itemScale));
}

void BonusScreen::SetClaimButtonText(int multiplier) {
    // The exchange stores the new number and returns the old one: a 3 after a 2 rewrites the
    // labels, a 3 after a 3 changes nothing. During the free first offer it returns before the
    // exchange, so the stored number stays as it was.
    if (RateUsPanel::IsFirstTime() || std::exchange(shownMultiplier, multiplier) == multiplier) return;
    using enum RewardedType;
    switch (currentRewardedType) {
        case SPEED:
        case TIRE: return addUpgradeText->SetText(fmt::format("+{} LEVEL", multiplier));
        // The decline text is written again together with the gain, so both figures follow if the
        // average has changed since the offer opened.
        case INCOME: enoughText->SetText(MoneyGain(1) + " is enough"); return moneyText->SetText(MoneyGain(multiplier));
        case ALLUPGRADESINONE: return claimText->SetText(fmt::format("CLAIM {}x", multiplier));
        case NOS: return claimText->SetText(fmt::format("CLAIM {}x NOS", multiplier));
        // The remaining kinds open without a slider and have no multiplier to show.
        default: return;
    }
}

void BonusScreen::StopSlider() {
    // Does nothing on a screen without a slider, so callers need not ask which sort they have.
    if (rewardedSlider) rewardedSlider->KillTweenAnimation();
}

}  // namespace tarnline
