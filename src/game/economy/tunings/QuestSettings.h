#pragma once

#include "game/economy/tunings/Quest.h"

namespace tarnline {

/// One league's tunings: as content gives them, and as the player has them.
class QuestSettings : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Ask before taking a price. False for a completed tuning, and while these are not the tunings in use.
    bool CanComplete(int questID) const;
    /// Adds the tuning's effect, and saves. It does nothing unless `CanComplete`.
    void QuestCompleted(int questID);
    /// False also for a tuning that does not exist, or is not loaded.
    bool IsQuestCompleted(int questID) const;
    /// The tuning that this one waits for is completed. False for one that waits for none.
    bool CheckConnectedQuestStatus(const Quest& quest) const { return IsQuestCompleted(quest.connectedQuestID); }

    /// Hands out the next tuning that no tab has taken yet. Null when there is none.
    std::shared_ptr<Quest> GetQuest();
    /// Null when there is no such tuning.
    std::shared_ptr<Quest> GetQuest(int id) const;
    int GetCompletedQuestCount() const;
    int GetQuestCount() const { return static_cast<int>(quests.Quests.size()); }

    /// Adds a tuning to the live list, as it was stored. An id that content does not have is dropped.
    void LoadQuests(QuestState state);
    /// The same, and has the tuning screen rebuilt.
    void SetQuests(QuestState state);
    void ClearQuests();
    /// Until the first load, the live list is a copy of the first-run one.
    void CheckQuestsNull();

    std::vector<Quest> InitialQuests;
    /// The live list.
    AllQuests quests;
    Handle<QuestFactors> factors;

private:
    bool hasLiveList = false;
};

}  // namespace tarnline
