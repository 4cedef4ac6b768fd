/*
 * Connects a car's definer to the tuning events, and answers from the current league's stored
 * record whether a tuning is completed.
 */
#include "game/economy/tuningscreen/QuestDefinerBase.h"

#include "game/core/events/EventManager.h"
#include "game/economy/tunings/QuestStateSaver.h"
#include "game/services/analytics/AnalyticsDataContainer.h"

namespace tarnline {

bool QuestDefinerBase::IsCompleted(int questID) {
    return QuestStateSaver::Instance->GetQuestFromID(questID).isQuestCompleted;
}

void QuestDefinerBase::Awake() {
    Listen(EventManager::OnSetQuestStatus, &QuestDefinerBase::CheckQuestComplete);
    Listen(EventManager::OnReverseQuest, &QuestDefinerBase::ReverseQuest);
}

// Subscribed at each enabling, while Awake subscribes the other two once; only purchases are heard
// again after a disable.
void QuestDefinerBase::OnEnable() {
    Listen(EventManager::OnQuestCompleted, &QuestDefinerBase::QuestClaimed);
}

void QuestDefinerBase::QuestClaimed(int questID) {
    AnalyticsDataContainer::ValueChanged(DataTypes::TuningID, std::to_string(questID));
}

}  // namespace tarnline
