#pragma once

#include "game/economy/tunings/QuestFactors.h"

namespace tarnline {

/// A tuning: bought once, for good.
struct Quest {
    static constexpr int unconnected = -1;

    void Describe(Fields& fields);
    bool IsQuestConnected() const { return connectedQuestID != unconnected; }

    /// Also its place in the league's list.
    int questID = 0;
    std::string header;
    std::string description;
    double questCost = 0;
    Handle<Sprite> image;
    bool isQuestCompleted = false;
    /// A tab of the tuning screen has taken it.
    bool inProgress = false;
    QuestEffectType effectType = QuestEffectType::DriftTime;
    float effectValue = 0;
    /// Its part can be switched, which sends the car's definers one of the two ids.
    bool toggle = false;
    int toggleOnID = 0;
    int toggleOffID = 0;
    /// Had for an advert or a ticket, and not for money.
    bool rewarded = false;
    bool activeTurboSound = false;
    int rw_quest_id = 0;
    /// The tuning that must come first, and the text to show until it has.
    int connectedQuestID = unconnected;
    std::string connectedQuestDescription;
};

/// Every load makes new tunings. They are shared, so that a tab which still shows an old one is safe.
struct AllQuests {
    std::vector<std::shared_ptr<Quest>> Quests;
};

struct QuestState {
    int questID = 0;
    bool isQuestCompleted = false;

    void Describe(auto& fields) { fields("questID", questID)("isQuestCompleted", isQuestCompleted); }
};

/// The stored form of a league's tunings. Texts, prices and effects always come from content.
struct AllQuestState {
    int questCompleted = 0;
    std::vector<QuestState> quests;
    QuestFactorStates states;

    /// Throws for values that no play can lead to.
    void Validate() const;
    void Describe(auto& fields) { fields("questCompleted", questCompleted)("quests", quests)("states", states); }
};

}  // namespace tarnline
