/*
 * Deals the current league's tunings out to the cards, and keeps cards, car and bottom panel in
 * step with purchases and money. A load empties every card and refills the row, while a purchase
 * only refreshes the filled cards and tries to fill the empty ones. Both paths then report the
 * completed tunings to the car and check prices. Stored switches are restored only after such a
 * pass has finished.
 */
#include "game/economy/tuningscreen/QuestUIController.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/tuningscreen/QuestTab.h"
#include "game/screens/framework/UIDynamicArea.h"
#include "game/screens/garage/BottomPanelController.h"

namespace tarnline {
namespace {

/// Keeps the tuning screen's cards at hand.
class QuestManager : public Component {
    void Awake() override { questTabs = FindObjectOfType<QuestUIController>()->questTabs; }

    std::vector<Handle<QuestTab>> questTabs;
};

}  // namespace

CONTENT_TYPE(QuestUIController);
CONTENT_TYPE(QuestManager);

void QuestUIController::Describe(Fields& fields) {
    fields("questTabs", questTabs)("questContent", questContent);
}

void QuestUIController::Awake() {
    canvasGroup = GetComponentInParent<CanvasGroup>();
    u_DynamicArea = GetComponentInParent<UIDynamicArea>();
}

void QuestUIController::OnEnable() {
    Listen(EventManager::OnQuestDataLoaded, &QuestUIController::LoadQuests);
    Listen(EventManager::OnQuestReInit, &QuestUIController::ReInitQuestTabs);
    Listen(EventManager::PublishTotalCoin, &QuestUIController::CheckMoney);
    Listen(EventManager::OnTuningButtonActivate, &QuestUIController::CheckAllQuestStatus);
    Listen(EventManager::OnCheckToggleStatus, [this] { StartCoroutine(RestoreToggles()); });
    Listen(EventManager::OnUpdateMoneySprite, [this](Handle<Sprite> sprite) {
        for (const auto& tab : questTabs) tab->UpdateMoneySprite(sprite);
    });
}

void QuestUIController::LoadQuests() {
    // Without this the cards would count as filled and keep the previous league's tunings.
    for (const auto& tab : questTabs) tab->ClearQuests();
    ReInitQuestTabs();
}

void QuestUIController::ReInitQuestTabs() {
    const Handle<QuestSettings> tunings = LeagueManager::instance->currentLeague->QuestSettings();
    for (const auto& tab : questTabs) {
        if (tab->HaveQuest()) {
            tab->CheckQuestStatus();
            continue;
        }
        // Each empty card asks for a tuning of its own. It closes when it gets none, or when the
        // league has no tunings at all.
        if (const auto next = tunings ? tunings->GetQuest() : nullptr) {
            tab->Init(tunings, next);
        } else {
            tab->CloseTab();
        }
    }
    CheckAllQuestStatus();
    questLoadCompleted = true;
    // A tuning that a purchase has just unlocked must not stay grey until money next changes hands.
    CheckMoney();
}

void QuestUIController::CheckAllQuestStatus() {
    for (const auto& tab : questTabs) {
        // An empty card also counts as done here, but UpdateStatus returns at once for it.
        if (tab->GetQuestStatus()) tab->UpdateStatus();
    }
}

void QuestUIController::CheckMoney() {
    BottomPanelController::TriggerStatusDisabled();
    bool anyAffordable = false;
    // Every card must be called, since the call also redraws it; a short-circuiting test would
    // leave the cards after the first affordable one stale.
    for (const auto& tab : questTabs) anyAffordable |= tab->CheckButtonInteractablity();
    if (anyAffordable) BottomPanelController::TriggerStatusAttention();
}

Routine QuestUIController::RestoreToggles() {
    co_await WaitUntil([this] { return questLoadCompleted; });
    EventManager::instance->InitTogglesStatus();
    // Lowered again, so that the next restore waits for another pass over the cards.
    questLoadCompleted = false;
}

}  // namespace tarnline
