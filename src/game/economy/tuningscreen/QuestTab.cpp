/*
 * Fills one tuning's card, decides which of its faces shows, and carries out the purchase. Coins,
 * a ticket and an advert are three ways to pay, and all of them end in SetReward, which marks the
 * tuning completed and then has the car and the cards refreshed. The card holds its tuning as a
 * shared pointer that may be empty, so the entry points check it before they ask about locks or
 * prices. A ticket pays out later than it is spent, and until then a flag keeps coins from buying
 * the same tuning.
 */
#include "game/economy/tuningscreen/QuestTab.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/text/CalcUtils.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/tuningscreen/ToggleButton.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/services/ads/BrisqAdController.h"
#include "game/services/analytics/AdjustAnalyticsManager.h"
#include "game/services/boosts/UIRewardedButton.h"

namespace tarnline {

CONTENT_TYPE(QuestTab);

void QuestTab::Describe(Fields& fields) {
    fields("button", button)("rewardedButton", rewardedButton)("toggleButton", toggleButton);
    fields("header", header)("description", description)("image", image);
    fields("costText", costText)("moneyImage", moneyImage)("buttonInfoRect", buttonInfoRect);
    fields("lockedUI", lockedUI)("connectedQuestDescription", connectedQuestDescription)("completedUI", completedUI);
}

void QuestTab::Awake() {
    // The search includes inactive children because the switch hides by deactivating its own
    // object.
    if (!toggleButton) toggleButton = GetComponentInChildren<ToggleButton>(Search::IncludeInactive);
}

void QuestTab::OnEnable() {
    Listen(button->onClick, &QuestTab::QuestCompleted);
    Listen(rewardedButton->OnButtonClicked, &QuestTab::OnTicketSpent);
    Listen(rewardedButton->OnRewardedButtonClicked, &QuestTab::OnRewardedButtonClicked);
}

// The tuning must not be null, for it is read at once.
void QuestTab::Init(Handle<QuestSettings> settings, std::shared_ptr<Quest> quest) {
    tunings = settings;
    currentQuest = std::move(quest);
    isTicketPending = false;
    gameObject->SetActive(true);
    // This shows the switch of any tuning that has one, completed or not. The button check further
    // down hides it again until the tuning is done, so it has to come later.
    toggleButton->Init(currentQuest);

    header->SetText(currentQuest->header);
    description->SetText(currentQuest->description);
    costText->SetText(CalcUtils::FormatNumber(currentQuest->questCost));
    connectedQuestDescription->SetText(currentQuest->connectedQuestDescription);
    image->sprite = currentQuest->image;
    ButtonInteractableOnInitialize();
    Interface::RebuildLayout(buttonInfoRect);
}

// A tuning that builds on no other is never locked. Callers make sure first that the card has a
// tuning.
bool QuestTab::IsLocked() const {
    return currentQuest->IsQuestConnected() && !tunings->CheckConnectedQuestStatus(*currentQuest);
}

bool QuestTab::IsForSale() const {
    return currentQuest && !IsLocked() && tunings->CanComplete(currentQuest->questID);
}

// The wallet is asked, because the total that it publishes is not always this league's money.
bool QuestTab::CanPay() const {
    // The exact price is enough: with a cost of 500, a wallet of 500 pays and one of 499 does not.
    return IsForSale() && !isTicketPending && CoinManager::instance->GetCoin() >= currentQuest->questCost;
}

bool QuestTab::CheckButtonInteractablity() {
    if (!currentQuest) return false;
    const bool isDone = currentQuest->isQuestCompleted;
    const bool isLocked = !isDone && IsLocked();
    lockedUI->SetActive(isLocked);
    completedUI->SetActive(isDone && !currentQuest->toggle);
    toggleButton->SetActive(isDone && currentQuest->toggle);
    // Does nothing unless the tuning is completed and has a switch; otherwise each refresh sends
    // the switch's state to the car again.
    toggleButton->LoadToggleStatus();
    // A locked tuning stays locked to adverts and tickets too: taking it by advert before the tuning it builds on
    // would fit a part out of its order.
    rewardedButton->gameObject->SetActive(!isDone && !isLocked && currentQuest->rewarded);
    button->gameObject->SetActive(!isDone);
    button->interactable = CanPay();
    return button->interactable;
}

void QuestTab::CheckQuestStatus() {
    if (currentQuest && !IsLocked()) lockedUI->SetActive(false);
}

void QuestTab::CheckToggleStatus() {
    if (currentQuest) toggleButton->Init(currentQuest);
}

void QuestTab::UpdateStatus() {
    if (!currentQuest) return;
    // The status goes out before the switch. Definers answer a completed status by fitting the
    // part, so a switch that is off must speak last to take it away again.
    EventManager::instance->SetQuestStatus(currentQuest->questID);
    toggleButton->LoadToggleStatus();
}

void QuestTab::UpdateMoneySprite(Handle<Sprite> sprite) {
    moneyImage->sprite = sprite;
}

void QuestTab::QuestCompleted() {
    if (!CanPay()) return;
    EventManager::instance->AddCoin(-currentQuest->questCost, false);
    SetReward();
}

void QuestTab::OnTicketSpent() {
    isTicketPending = true;
    // Greys the button now, without waiting for the next money check, which would reach the same
    // result through CanPay.
    button->interactable = false;
}

void QuestTab::OnRewardedButtonClicked(bool ticketUsed) {
    if (ticketUsed) {
        // The flag is cleared as it is read, so one ticket gives one reward at most. Init clears
        // it too, so an animation that ends after the card was refilled gives nothing.
        if (std::exchange(isTicketPending, false)) SetReward();
        return;
    }
    if (!IsForSale()) return;
    // The callback keeps its own pointer to the advertised tuning. If the card holds another one
    // by the time the advert ends, neither the event nor the reward follows.
    BrisqAdController::Instance->ShowRewarded({this, [this, advertised = currentQuest] {
                                                   if (advertised != currentQuest) return;
                                                   AdjustAnalyticsManager::instance->SendGADesignEvent(
                                                       fmt::format("rw_quest{}", advertised->rw_quest_id));
                                                   SetReward();
                                               }});
}

void QuestTab::SetReward() {
    // Checked again because a ticket or an advert ends well after the click, and the tuning may no
    // longer be for sale.
    if (!IsForSale()) return;
    // Completion is recorded first, so that whatever the following calls refresh already finds the
    // tuning done.
    tunings->QuestCompleted(currentQuest->questID);
    CustomizationManager::Instance->QuestCompletedAction(currentQuest->questID);
    EventManager::instance->ReInitQuests(0);
    CheckToggleStatus();
    if (currentQuest->activeTurboSound) EventManager::instance->ActiveExhaustCharger();
}

}  // namespace tarnline
