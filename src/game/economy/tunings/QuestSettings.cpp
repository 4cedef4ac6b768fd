/*
 * Keeps the player's live tunings as shared copies of the content's list, sorted by questID.
 * QuestStateSaver normally fills the list with ClearQuests and then LoadQuests per stored entry.
 * Completing a tuning adds its effect, marks it, tells the listeners and hands the list back to
 * the saver.
 */
#include "game/economy/tunings/QuestSettings.h"

#include "game/core/events/EventManager.h"
#include "game/economy/tunings/QuestStateSaver.h"
#include "game/presentation/effects/ParticleController.h"

namespace tarnline {

CONTENT_TYPE(QuestSettings);

void QuestSettings::Describe(Fields& fields) {
    fields("InitialQuests", InitialQuests)("factors", factors);
    fields.Check(static_cast<bool>(factors), "needs factors");
    for (int place = 0; const Quest& quest : InitialQuests) {
        // LoadQuests uses the id as an index into InitialQuests. Three tunings must have the ids
        // 0, 1 and 2, and may wait for -1 (none) up to 2.
        fields.Check(quest.questID == place++, "each questID must equal its place in the list, from 0");
        fields.Check(quest.connectedQuestID >= Quest::unconnected && quest.connectedQuestID < std::ssize(InitialQuests),
                     "a connectedQuestID names no tuning");
    }
}

bool QuestSettings::CanComplete(int questID) const {
    // The saver writes to the record of the league in use, so tunings of another league must not
    // get that far.
    return QuestStateSaver::Instance->IsInUse(*this) && GetQuest(questID) && !IsQuestCompleted(questID);
}

void QuestSettings::QuestCompleted(int questID) {
    if (!CanComplete(questID)) return;
    const std::shared_ptr<Quest> quest = GetQuest(questID);
    // Both the total and the flag must change before UpdateQuestState, which copies them into the
    // record.
    factors->UpdateQuestEffect(quest->effectType, quest->effectValue);
    quest->isQuestCompleted = true;
    EventManager::instance->QuestCompleted(questID);
    ParticleController::PlayParticleEvent(ParticleTypes::Upgrade);
    QuestStateSaver::Instance->UpdateQuestState(quests);
}

bool QuestSettings::IsQuestCompleted(int questID) const {
    const std::shared_ptr<Quest> quest = GetQuest(questID);
    return quest && quest->isQuestCompleted;
}

std::shared_ptr<Quest> QuestSettings::GetQuest() {
    CheckQuestsNull();
    for (const auto& quest : quests.Quests) {
        // Sets the mark and tests its old value in one step. The marks sit on the live copies, so
        // a reload hands the tunings out afresh.
        if (!std::exchange(quest->inProgress, true)) return quest;
    }
    return nullptr;
}

std::shared_ptr<Quest> QuestSettings::GetQuest(int id) const {
    const auto found = std::ranges::find(quests.Quests, id, &Quest::questID);
    return found == quests.Quests.end() ? nullptr : *found;
}

int QuestSettings::GetCompletedQuestCount() const {
    return static_cast<int>(std::ranges::count(quests.Quests, true, &Quest::isQuestCompleted));
}

void QuestSettings::LoadQuests(QuestState state) {
    // A repeated id is dropped too, so the first entry loaded for it stands.
    if (state.questID < 0 || state.questID >= std::ssize(InitialQuests) || GetQuest(state.questID)) return;
    const auto quest = std::make_shared<Quest>(InitialQuests[static_cast<size_t>(state.questID)]);
    quest->isQuestCompleted = state.isQuestCompleted;
    // Keeps the list in id order whatever the order of calls: 1 added to 0 and 2 goes between
    // them.
    quests.Quests.insert(std::ranges::upper_bound(quests.Quests, state.questID, {}, &Quest::questID), quest);
    hasLiveList = true;
}

void QuestSettings::SetQuests(QuestState state) {
    LoadQuests(state);
    EventManager::instance->ReInitQuests(0);
}

void QuestSettings::ClearQuests() {
    quests.Quests.clear();
    // An emptied list still counts as live; otherwise CheckQuestsNull would refill it with the
    // first-run tunings.
    hasLiveList = true;
}

void QuestSettings::CheckQuestsNull() {
    if (hasLiveList) return;
    for (const Quest& quest : InitialQuests) LoadQuests({quest.questID, quest.isQuestCompleted});
}

}  // namespace tarnline
