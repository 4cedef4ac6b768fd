// How an offer is claimed or declined, and what it pays.

#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/flights/MoneyAnimator.h"
#include "game/economy/flights/UpgradeBonusAnimator.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/rewards/bonus/BonusScreen.h"
#include "game/rewards/bonus/RewardedSlider.h"
#include "game/rewards/offers/OfferControllerAB.h"
#include "game/screens/prompts/RateUsPanel.h"
#include "game/screens/widgets/UIButton.h"
#include "game/services/ads/BrisqAdController.h"
#include "game/services/ads/RewardedPlacement.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/boosts/UIRewardedTimer.h"

namespace tarnline {
namespace {

// The claim multiplier on the screen with no slider. GainReward passes it on to the token
// animation, but income, nitro and the all-upgrades offer each put an amount of their own in its
// place when they are claimed there.
constexpr int plainMultiplier = 3;
// Used for the free first claim on both screens, whatever the dial showed at the press.
constexpr int firstOfferMultiplier = 5;
constexpr float reviewDelaySeconds = 0.5f;

const LeagueSettings& League() {
    return *LeagueManager::instance->currentLeague;
}

}  // namespace

// The unit of the income offer: GainReward multiplies it by the claim's factor, so the payout
// follows the upgrade costs of the league in play.
double BonusScreen::CalculateAverageMoney() {
    return League().LeagueUpgradeSettings()->GetAverageCost();
}

double BonusScreen::CalculateMinMoney() {
    return League().LeagueUpgradeSettings()->GetMinUpgradeCost();
}

// The multiplier is settled here, at the press, and travels by value through the advert's
// callback, so nothing that happens to the dial during the advert can change the payout. A press
// after the offer has been paid does nothing.
void BonusScreen::UiRewardedButton_OnRewardedButtonClicked(bool tickedUsed) {
    if (!offerOpen) return;
    int multiplier = plainMultiplier;
    if (rewardedSlider) {
        StopSlider();
        const bool nitro = currentRewardedType == RewardedType::NOS;
        multiplier = static_cast<int>(nitro ? rewardedSlider->CalculateRewardedMultiplyForNos()
                                            : rewardedSlider->CalculateRewardedMultiply());
    }
    // A ticket needs no advert, so it goes straight to the payout and skips GetReward, along with
    // that method's check for the free first claim.
    if (tickedUsed) {
        OnRewardedComplete(multiplier);
        Log::Error("Ticket Used!");
    } else {
        GetReward(multiplier);
    }
}

void BonusScreen::GetReward(int multiplier) {
    // Tested before any advert is set up. On this path the multiplier passed in is dropped.
    if (RateUsPanel::IsFirstTime()) return FirstTimeRew();
    AnalyticsDataContainer::ValueChanged(DataTypes::AdType, fmt::format("BONUS_{}", EnumName(currentRewardedType)));
    placement::ShowForClaim({this, [this, multiplier] { OnRewardedComplete(multiplier); }},
                            {this, &BonusScreen::OnRewardedClosed});
}

// False when the offer has been paid already.
bool BonusScreen::Settle() {
    // The flag is read and cleared in one step, before the event goes out. A second callback, or a
    // handler that comes back here, therefore finds the offer closed and cannot pay it twice.
    if (!std::exchange(offerOpen, false)) return false;
    EventManager::instance->InGameOfferSuccessful();
    return true;
}

void BonusScreen::FirstTimeRew() {
    if (!Settle()) return;
    GainReward(firstOfferMultiplier, true);
    UIEventManager::instance->OpenGameMenu();
    AnalyticsManager::Instance->InteractionEvent("FirstBonus");
}

void BonusScreen::OnRewardedComplete(int multiplier) {
    if (!Settle()) return;
    GainReward(multiplier, true);
    AnalyticsManager::Instance->RewardedEvent(RewardedAdType::BONUS, currentRewardedType);
    UIEventManager::instance->OpenGameMenu();
}

// Raises the same event as Settle but pays nothing and leaves `offerOpen` as it was, so an unpaid
// offer can still be claimed or declined.
void BonusScreen::OnRewardedClosed() {
    EventManager::instance->InGameOfferSuccessful();
}

void BonusScreen::Decline() {
    Nothanks();
    interstitialRoutine = StartCoroutine(ShowInterstitialRoutine());
    StopSlider();
}

// The menu opens in any case; only the payout depends on Settle, which makes a repeated call
// harmless to the balance. The single share of a decline is one average cost for income and one
// random level for all upgrades, while boosts, nitro and items give nothing.
void BonusScreen::Nothanks() {
    UIEventManager::instance->OpenGameMenu();
    if (Settle()) GainReward(1, false);
}

Routine BonusScreen::ShowInterstitialRoutine() {
    // The frame's wait lets Decline finish, with its payout made and StopSlider called, before the
    // advert is asked for.
    co_await NextFrame();
    AnalyticsDataContainer::ValueChanged(DataTypes::AdType, "Idle_Interstitial");
    BrisqAdController::Instance->ShowInterstitial({},
                                                  {this, [] { AnalyticsManager::Instance->InterstitialEvent(false); }});
}

void BonusScreen::OnInterstitialComplete() {
    AnalyticsManager::Instance->InterstitialEvent(false);
    Nothanks();
}

// `claimed` is true for an advert, a ticket or the free first claim, and false for a decline.
// Callers must have passed Settle first, since nothing in here guards against paying twice.
void BonusScreen::GainReward(int rewardMultiplier, bool claimed) {
    // `claimed` is not looked at, so declining the very first offer uses up the first bonus as
    // well.
    if (RateUsPanel::IsFirstTime()) {
        // Stored with the claim, in the frame in which the guide stores its next step. A game that ended before the
        // coins land would otherwise start again past the guide's gift with the first bonus never had: its race
        // button hidden on every return to the garage, and no gift to drift into, since the guide has passed it.
        RateUsPanel::instance->ClaimFirstBonus();
        Invoke(&BonusScreen::ChangeFirstTimeStatus, reviewDelaySeconds);
    }

    using enum RewardedType;
    switch (currentRewardedType) {
        case SPEED:
        case TIRE: EventManager::instance->InitButtons(); break;
        case INCOME: {
            // With an average cost of 200, a claim without the slider pays 200 * 5 = 1000, a claim
            // with the dial at 4 pays 800, and a decline pays 200 on either screen.
            const int factor = claimed && !rewardedSlider ? plainIncomeMultiplier : rewardMultiplier;
            MoneyAnimator::instance->PlayAnimation(CalculateAverageMoney() * factor, UIScreenType::BONUS);
            break;
        }
        case SPEEDTIREINCOME:
            if (claimed) StartCoroutine(GainAllBoosts());
            break;
        case ALLUPGRADESINONE: GainAllUpgrades(rewardMultiplier, claimed); break;
        case NOS:
            // A claim pays in every band, the dial's "1x" too: the player has watched an advert or spent a ticket.
            if (claimed) EventManager::instance->AddNos(rewardedSlider ? rewardMultiplier : 1);
            break;
        default:
            if (claimed && IsItemOffer()) GainItem();
    }

    // In this league the switch above has already paid, but the offer is not reported as completed
    // and no tokens are sent from here.
    if (League().League == Leagues::Event_Dyno) return;
    OfferControllerAB::Instance->OfferCompleted();
    // Tokens fly only for power and tyres.
    bonusAnimator->PlayAnimation(rewardMultiplier, currentRewardedType, false);
}

Routine BonusScreen::GainAllBoosts() {
    // The customization menu ends every boost, so one that is won there waits until it is closed.
    co_await WaitUntil([] { return !CustomizationManager::Instance->IsCustomizationEnabled; });
    OfferControllerAB::Instance->TripleRewardStarted = true;
    for (const Handle<UIRewardedTimer>& timer : _rewardedButtonsWorksWithType1) timer->OnRewardedComplete();
}

void BonusScreen::GainAllUpgrades(int multiplier, bool claimed) {
    constexpr std::array kinds = {RewardedType::SPEED, RewardedType::TIRE, RewardedType::INCOME};
    std::array<int, kinds.size()> levels{};
    // A claim without the dial gives one level of each kind. Otherwise each level is drawn on its
    // own, so a multiplier of 4 may come out as 2, 0 and 2; the sum is always the multiplier.
    if (claimed && !rewardedSlider) {
        levels.fill(1);
    } else {
        for (int i = 0; i < multiplier; ++i) ++levels[Random::Range(0, static_cast<int>(kinds.size()))];
    }

    EventManager::instance->InitButtons();
    for (size_t i = 0; i < kinds.size(); ++i) {
        // A kind that drew no level is passed over, so no animation is started for zero levels.
        if (levels[i] > 0) bonusAnimator->PlayAnimation(levels[i], kinds[i], true);
    }
}

// GainReward calls this before OfferCompleted, and `CurrentOffer` must be set, as it is
// dereferenced unchecked.
void BonusScreen::GainItem() {
    OfferBaseClass& offer = *OfferControllerAB::Instance->CurrentOffer;
    offer.GetReward();
    AnalyticsDataContainer::ValueChanged(DataTypes::OfferItemID, std::to_string(offer.GetItemID()));
}

void BonusScreen::OnBonusAnimationCompleted(bool isTire, bool isIncome) {
    // `isIncome` outranks `isTire`, and neither means power. The card is animated in every layout.
    for (const auto& card : isIncome ? incomeButton : isTire ? tireButton : powerButton) card->Animation();
    EventManager::instance->InitButtons();
}

void BonusScreen::ChangeFirstTimeStatus() {
    RateUsPanel::instance->StartRateUsRoutine();
}

}  // namespace tarnline
