#pragma once

#include "game/core/storage/SubjectBase.h"
#include "game/economy/leagues/Leagues.h"
#include "game/economy/tunings/Quest.h"

namespace tarnline {

class QuestSettings;

/// Holds the tuning record of one league at a time, and builds that league's live list from it.
class QuestStateSaver : public SubjectBase<AllQuestState> {
public:
    static inline Handle<QuestStateSaver> Instance;
    static inline Event<> OnLoadQuestStates;
    /// Asks for the current league's tunings, if that league is open.
    static void LoadQuestStates();

    void Describe(Fields& fields) override;

    /// These are the current league's tunings, and they are loaded. In a move, neither holds for a moment.
    bool IsInUse(const QuestSettings& settings) const;
    /// Stores the live list and the factors, after one more tuning was completed.
    void UpdateQuestState(const AllQuests& live);

    /// A zero entry when there is no such tuning.
    QuestState GetQuestFromID(int id) const;
    /// Reads the store, so it works for any league.
    bool GetSpecificQuestComplete(Leagues kind, int tuningId) const;
    /// Of the current league.
    int CompletedQuestCount() const;

    std::string GetCurrentLeagueSubjectKey() const;
    /// Empty, with an error in the log, for an id that the lists do not reach.
    std::string GetSubjectKeyByLeagueId(int id) const;

    static QuestState TranslateQuestToState(const Quest& quest) { return {quest.questID, quest.isQuestCompleted}; }
    static Quest TranslateStateToQuest(QuestState state);

private:
    void Awake() override;
    void OnEnable() override { Listen(OnLoadQuestStates, &QuestStateSaver::LeagueChanged); }
    void Start() override { LeagueChanged(); }
    void LeagueChanged();
    void OnLoadComplete() override;
    void ZeroizeData() override;

    /// By main league id, and by event league id less 100.
    std::vector<std::string> subjectKeys;
    std::vector<std::string> eventSubjectKeys;
    /// Whose record is held. Empty in a league without tunings.
    Handle<QuestSettings> loaded;
};

}  // namespace tarnline
