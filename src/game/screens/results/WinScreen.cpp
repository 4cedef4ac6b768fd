/*
 * Runs the win screen from the stored win to the paid prize. When the screen opens, the income is
 * fixed in collectedMoney, the level advances and the arrow starts to sweep. The player then takes
 * the multiplied prize with a ticket or an advert, or the plain one through No Thanks, and all of
 * these end in PayAndLeave. Two flags keep them apart: `claiming` blocks a second choice while one
 * is pending, and `paid` blocks a second payout.
 */
#include "game/screens/results/WinScreen.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/text/CalcUtils.h"
#include "game/core/text/NumberFormatter.h"
#include "game/core/text/NumberText.h"
#include "game/economy/flights/MoneyAnimator.h"
#include "game/economy/progress/LeagueWinUIManager.h"
#include "game/highway/HighwayResult.h"
#include "game/race/flow/DragLevelManager.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "game/screens/garage/BottomPanelController.h"
#include "game/screens/results/Payouts.h"
#include "game/screens/results/WinPanelMultiplierText.h"
#include "game/services/ads/BrisqAdController.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/boosts/UIRewardedButton.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

constexpr double incomeWithoutRace = 100;
constexpr float confettiDelay = 1;
// The unlocked item's place, with the league block above it and without.
constexpr Vec3 itemBelowProgress{0, -86.9f, 0};
constexpr Vec3 itemAlone{0, -12, 0};

}  // namespace

CONTENT_TYPE(WinScreen);

void WinScreen::Describe(Fields& fields) {
    EndPanelBase::Describe(fields);
    fields("earnedCoinText", earnedCoinText)("getCoinTexts", getCoinTexts);
    fields("rewardedCoinTexts", rewardedCoinTexts)("multiplyTexts", multiplyTexts);
    fields("sliderArrow", sliderArrow)("sliderArrowBoundary", sliderArrowBoundary)("arrowSpeed", arrowSpeed);
    fields("multiplierTexts", multiplierTexts)("claimButtonAB", claimButtonAB);
    fields("rewardedButton", rewardedButton)("uiRewardedButton", uiRewardedButton)("noThanksButton", noThanksButton);
    fields("confetties", confetties)("dragWin", dragWin)("progressPanel", progressPanel);
    fields("racingAB", racingAB)("moneyOverview", moneyOverview);
    fields("customizationItemUnlockedInfoPanel", customizationItemUnlockedInfoPanel);
    fields("unlockedCustomizationItemTypeText", unlockedCustomizationItemTypeText);
    fields("unlockedItemTypeImage", unlockedItemTypeImage)("unlockedItemImage", unlockedItemImage);
    fields.Check(std::abs(sliderArrowBoundary.x - sliderArrowBoundary.y) < 180,
                 "the arrow turns the short way, so its sweep must be under 180 degrees");
    fields.Action("KillTweenAnimation", this, &WinScreen::KillTweenAnimation);
}

void WinScreen::OnEnable() {
    EndPanelBase::OnEnable();
    Listen(UIEventManager::OnChangeScreen, &WinScreen::UIEventManager_OnChangeScreen);
    // Kept from the press of the race button, because AdvanceLevel needs the status from before
    // the race. A win that completes the tutorial itself does not move the level on.
    Listen(UIEventManager::OnClickRaceButton,
           [this] { IsTutorialCompleted = DragNewTutorialManager::GetTutorialStatus(); });
    Listen(uiRewardedButton->OnButtonClicked, &WinScreen::UiRewardedButton_OnButtonClicked);
    Listen(uiRewardedButton->OnRewardedButtonClicked, &WinScreen::UiRewardedButton_OnRewardedButtonClicked);
}

void WinScreen::Start() {
    // The base reads the rest position of the top block here, which TopPanelAnimation needs.
    EndPanelBase::Start();
    noThanksButton->onClick.Add(this, &WinScreen::NoThanksButton);
    if (dragWin) dragWin->gameObject->SetActive(true);
}

void WinScreen::UIEventManager_OnChangeScreen(UIScreenType screen) {
    if (screen != UIScreenType::WIN) return;
    // Cleared before ReopenClaims below, which returns early while it is still set and would leave
    // the buttons as the last win left them.
    paid = false;
    uiRewardedButton->TicketActive();
    WinScreenActive();
    TopPanelAnimation();
    ReopenClaims();
    ShowEventButton();
}

void WinScreen::WinScreenActive() {
    // The labels hear of the new screen after their panel does, and put themselves out.
    if (claimButtonAB) Invoke([this] { Light(multiplierTexts.front()); }, 0);

    // Taken before AdvanceLevel, since a drag race's income is looked up by the current level and
    // would otherwise be that of the next one.
    collectedMoney = BaseIncome();
    earnedCoinText->SetText("+" + CalcUtils::FormatNumber(collectedMoney));
    UpdateTexts(getCoinTexts, CalcUtils::FormatNumber(collectedMoney));
    for (const auto& confetti : confetties) confetti->gameObject->SetActive(true);
    AdvanceLevel();
    // The win is stored now and the prize when the player has chosen how to take it: until then it is owed.
    MoneyAnimator::Owe(collectedMoney);

    // Ends what an earlier showing left running, so it must come before this showing starts its
    // own confetti routine.
    StopAllCoroutines();
    PlayClaimRewardAnimation();
    if (dragWin) ShowLeagueProgress();
    StartCoroutine(ConfettiRoutine());
}

double WinScreen::BaseIncome() {
    // A drag win falls back to 100 when there is no level manager. A highway win is worth the
    // total of its money overview, which is read only after Initialize.
    if (!racingAB) return RaceIncome().value_or(incomeWithoutRace);
    moneyOverview->Initialize();
    return moneyOverview->totalMoney;
}

void WinScreen::AdvanceLevel() {
    if (racingAB) {
        HighwayRace& race = *HighwayRace::current;
        // A highway tutorial level is not counted, but the progress display is told of the level
        // either way.
        if (!race.tutorialLevel) race.SetLevelID(race.LevelID() + 1);
        EventManager::instance->ProgressionUIChanged(race.LevelID());
    } else if (DragLevelManager::Instance) {
        if (IsTutorialCompleted) DragLevelManager::SetLevelID(DragLevelManager::LevelID() + 1);
        EventManager::instance->ProgressionUIChanged(DragLevelManager::LevelID());
    }
}

void WinScreen::ShowLeagueProgress() {
    dragWin->Initialize();
    customizationItemUnlockedInfoPanel->SetLocalPosition(progressPanel->IsActiveSelf() ? itemBelowProgress : itemAlone);
}

Routine WinScreen::ConfettiRoutine() {
    co_await Seconds(confettiDelay);
    // The player may have left within the delay, and the confetti belongs to this screen only.
    if (UIEventManager::instance->GetCurrentScreen() != UIScreenType::WIN) co_return;
    for (const auto& confetti : confetties) confetti->Play();
}

// The arrow swings between the two boundary angles until it is killed, and the multiplier is
// worked out anew on each update. An earlier sweep is killed first, or two tweens would turn the
// same arrow.
void WinScreen::PlayClaimRewardAnimation() {
    KillTweenAnimation();
    sliderArrow->SetEulerAngles({0, 0, sliderArrowBoundary.x});
    sliderTween = tween::Rotate(sliderArrow, {0, 0, sliderArrowBoundary.y}, arrowSpeed)
                      .SetEase(claimButtonAB ? Ease::InSine : Ease::Linear)
                      .SetLoops(Tween::forever, Loop::Yoyo)
                      .OnUpdate(this, [this] { CalculateRewardedMultiply(); });
}

// Reads the multiplier from where the arrow stands now. The sweep calls it to refresh the texts,
// and SetRewardedCoin calls it for the amount to pay, so what is paid is what was shown.
int WinScreen::CalculateRewardedMultiply() {
    const int multiplier = MultiplierAt(sliderArrow->EulerAngles().z);
    // Only a change of zone moves the light and sends a pulse; otherwise the phone would buzz on
    // every update.
    if (claimButtonAB && multiplier != currentMultiply) {
        currentMultiply = multiplier;
        // x2 takes label 0 and x5 takes label 3, so the list needs four labels in rising order.
        Light(multiplierTexts[multiplier - lowestMultiplier]);
        EventManager::instance->SendHapticPulse(HapticType::Light);
    }
    UpdateTexts(multiplyTexts, fmt::format("x{}", multiplier));
    UpdateTexts(rewardedCoinTexts, NumberFormatter::GetFormattedText(collectedMoney * multiplier, "F2"));
    return multiplier;
}

// At most one label is lit: the previous one is put out before the new one is remembered.
void WinScreen::Light(Handle<WinPanelMultiplierText> label) {
    if (litMultiplierText) litMultiplierText->Deactivate();
    litMultiplierText = label;
    label->Activate();
}

// Stops the arrow at the press, so that the multiplier paid later is the one the player hit, and
// shuts out No Thanks in the meantime.
void WinScreen::UiRewardedButton_OnButtonClicked() {
    claiming = true;
    KillTweenAnimation();
    noThanksButton->interactable = false;
}

void WinScreen::UiRewardedButton_OnRewardedButtonClicked(bool tickedUsed) {
    // A ticket pays without an advert, and does so even when `claiming` is already set. Without a
    // ticket, a press during a pending claim is dropped.
    if (tickedUsed) {
        SetRewardedCoin();
    } else if (!claiming) {
        claiming = true;
        SetButtonsInteractable(false);
        ShowRewarded();
    }
}

void WinScreen::ShowRewarded() {
    // The arrow must stand still during the advert, as the reward is worked out from its angle
    // afterwards. ReopenClaims does not set it going again, so a second try pays the same
    // multiplier.
    KillTweenAnimation();
    const AdCallback reward{this, &WinScreen::NextLevelWRewarded};
    // Passed for both of the other callbacks, so either of them gives the player the choice back.
    const AdCallback reopen{this, &WinScreen::ReopenClaims};
    if (GeneralSettings::Instance()->RewardedAsInterstitialCGroup()) {
        BrisqAdController::Instance->ShowRewardedFirst3IsInterstitial(reward, reopen, reopen);
    } else {
        BrisqAdController::Instance->ShowRewarded(reward, reopen, reopen);
    }
    AnalyticsDataContainer::ValueChanged(DataTypes::AdType, "ClaimRW");
}

void WinScreen::NextLevelWRewarded() {
    AnalyticsManager::Instance->RewardedEvent(RewardedAdType::WIN, RewardedType::INCOME);
    SetRewardedCoin();
}

void WinScreen::ReopenClaims() {
    // An advert reports its close also after it has paid.
    if (paid) return;
    claiming = false;
    SetButtonsInteractable(true);
}

void WinScreen::SetRewardedCoin() {
    // With 100 collected and the arrow in the x4 zone this pays 400, where No Thanks would pay
    // 100.
    PayAndLeave(collectedMoney * CalculateRewardedMultiply());
}

void WinScreen::NoThanksButton() {
    // Takes the claim and tests it in one step, so a second press, or one during an advert, does
    // nothing.
    if (std::exchange(claiming, true)) return;
    ShowInterstitial([this] { InterstitialClosedAction(); });
}

void WinScreen::InterstitialClosedAction() {
    // The interstitial is over and the plain prize is final, so both buttons are locked before
    // paying.
    SetButtonsInteractable(false);
    PayAndLeave(collectedMoney);
}

void WinScreen::PayAndLeave(double amount) {
    // The first payout wins. Pay sets the flag, so a late callback can neither pay again nor start
    // another return.
    if (paid) return;
    KillTweenAnimation();
    // The claim button wakes again after its ticket's animation, and would take another ticket for nothing.
    uiRewardedButton->TicketDisable();
    Pay(amount, UIScreenType::WIN);
    // Only begins to wait: the scene changes once the payout has run its course.
    StartNextLevelRoutine();
}

void WinScreen::NextLevelInvoker() {
    // The claim button is locked once more just before the scene changes, whatever woke it since
    // the payout.
    rewardedButton->interactable = false;
    EndPanelBase::NextLevelInvoker();
}

void WinScreen::NoThanksAction() {
    EndPanelBase::NextLevelInvoker();
}

void WinScreen::SetButtonsInteractable(bool interactable) {
    rewardedButton->interactable = noThanksButton->interactable = interactable;
}

void WinScreen::SetEarnedCoinText(double value) {
    earnedCoinText->SetText(FormatPattern(value, "F0"));
}

void WinScreen::UpdateTexts(const std::vector<Handle<Text>>& texts, std::string_view msg) {
    for (const auto& text : texts) text->SetText(msg);
}

void WinScreen::SetCustomizationItemUnlockInfoPanel(std::string_view itemTypeInfo, Handle<Sprite> itemTypeSprite,
                                                    Handle<Sprite> itemSprite, Color itemSpriteColor,
                                                    Vec3 itemSpriteScale, Vec3 itemLocalPosition,
                                                    CustomizationType type) {
    using enum CustomizationType;
    // Set both ways, so that a paint unlocked after a wheel does not keep the wheel's outline off.
    unlockedItemImage->GetComponent<Outline>()->SetEnabled(type != WHEEL && type != SPOILER && type != TEXTURE);
    customizationItemUnlockedInfoPanel->gameObject->SetActive(true);
    unlockedCustomizationItemTypeText->SetText(itemTypeInfo);
    unlockedItemTypeImage->sprite = itemTypeSprite;
    unlockedItemImage->sprite = itemSprite;
    unlockedItemImage->color = itemSpriteColor;
    unlockedItemImage->transform->SetLocalScale(itemSpriteScale);
    unlockedItemImage->transform->SetLocalPosition(itemLocalPosition);
    BottomPanelController::Instance->SetCustomizationButtonNotifierActivityData(true);
}

// Has to be called to take the panel down, because opening the win screen does not hide an item
// shown earlier.
void WinScreen::ResetCustomizationUnlockInfoPanel() {
    customizationItemUnlockedInfoPanel->gameObject->SetActive(false);
}

}  // namespace tarnline
