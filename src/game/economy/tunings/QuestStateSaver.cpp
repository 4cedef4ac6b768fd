/*
 * Ties the stored tuning record of the current league to its live QuestSettings. LeagueChanged
 * picks the key and the settings and starts the load; OnLoadComplete merges in new content, fills
 * the live list and announces it. In the other direction, QuestSettings calls UpdateQuestState
 * after a completion, which copies flags and factor totals into the record, saves it and reports
 * the tuning.
 */
#include "game/economy/tunings/QuestStateSaver.h"

#include "game/core/events/EventManager.h"
#include "game/core/storage/StoredInt.h"
#include "game/core/util/Logger.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/services/analytics/AdjustAnalyticsManager.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace tarnline {
namespace {

constexpr const char* countSuffix = "CompletedQuestCount";

// An unknown id gives a default entry, with id 0 and not completed, so the flag is what a caller
// can rely on.
QuestState EntryOf(const AllQuestState& record, int id) {
    const auto found = std::ranges::find(record.quests, id, &QuestState::questID);
    return found == record.quests.end() ? QuestState() : *found;
}

void ReportTuning(int count, bool allDone) {
    using enum DataTypes;
    // The event below lists kinds of data and carries no values, so the new count and flag go into
    // the container first.
    AnalyticsDataContainer::MultipleValueChanged(
        {{TuningCount, std::to_string(count)}, {TuningCompleted, std::string(BoolText(allDone))}});
    AnalyticsManager::Instance->CreateByteBrewCustomEvent(
        "tuningUnlocked", {TuningID, League, LevelID, StaminaUpgrade, PowerUpgrade, IncomeUpgrade, SoftCurrency,
                           HardCurrency, Tickets, Nitro, TuningCompleted, PlayTime, TotalRaceID});
    if (allDone) AdjustAnalyticsManager::instance->TuningQuestsCompleted(LeagueManager::CurrentLeagueID());
}

}  // namespace

CONTENT_TYPE(QuestStateSaver);

void QuestStateSaver::Describe(Fields& fields) {
    fields("subjectKeys", subjectKeys)("eventSubjectKeys", eventSubjectKeys);
}

void QuestStateSaver::Awake() {
    // The first instance stays; a later one removes itself and leaves Instance untouched.
    if (Instance) return Destroy(this);
    Instance = this;
}

void QuestStateSaver::LoadQuestStates() {
    if (LeagueManager::instance->currentLeague->IsLeagueAvailable()) OnLoadQuestStates();
}

void QuestStateSaver::LeagueChanged() {
    subjectKey = GetCurrentLeagueSubjectKey();
    // Null for a league without a key or without tunings. IsInUse is then false for all settings,
    // so nothing can be completed.
    loaded = subjectKey.empty() ? nullptr : LeagueManager::instance->currentLeague->QuestSettings();
    if (loaded) return Load();

    // The tuning screen must still hear of it, or it would go on selling the last league's tunings.
    subjectData = {std::make_shared<AllQuestState>()};
    EventManager::instance->QuestsLoaded();
}

void QuestStateSaver::ZeroizeData() {
    // The first-run record takes ids and completed flags from content, and its totals from the
    // factors' starting values.
    const auto first = std::make_shared<AllQuestState>();
    for (const Quest& quest : loaded->InitialQuests) first->quests.push_back(TranslateQuestToState(quest));
    first->states = loaded->factors->GetInitialStates();
    UpdateData(first);
}

void QuestStateSaver::OnLoadComplete() {
    // An update of the game may have brought more tunings.
    AllQuestState& record = Held();
    const size_t storedCount = record.quests.size();
    for (const Quest& quest : loaded->InitialQuests) {
        // Adds just the ids that the record lacks, so the player's own entries stay as they are. A
        // record with 0 to 4 and content with 0 to 6 gains 5 and 6.
        const bool known = std::ranges::count(record.quests, quest.questID, &QuestState::questID) != 0;
        if (!known) record.quests.push_back(TranslateQuestToState(quest));
    }
    if (record.quests.size() != storedCount) Save();

    // The list and the totals are both replaced before QuestsLoaded, so listeners find them in
    // step. LoadQuests drops an entry whose id content no longer has, though the record keeps it.
    loaded->ClearQuests();
    loaded->factors->SetState(record.states);
    for (const QuestState& entry : record.quests) loaded->LoadQuests(entry);
    EventManager::instance->QuestsLoaded();
    // The league's load rated the next race before its car, and these tunings with it, came in: the power that they
    // add counts from here.
    EventManager::instance->CalculateRaceDiffuculty();
    AnalyticsDataContainer::ValueChanged(DataTypes::TuningCount, std::to_string(CompletedQuestCount()));
}

bool QuestStateSaver::IsInUse(const QuestSettings& settings) const {
    // The second test matters while the league has changed but LeagueChanged has not yet run:
    // loaded then still points to the previous league's tunings.
    return loaded.Get() == &settings && loaded == LeagueManager::instance->currentLeague->QuestSettings();
}

void QuestStateSaver::UpdateQuestState(const AllQuests& live) {
    AllQuestState& record = Held();
    for (const auto& quest : live.Quests) {
        const auto entry = std::ranges::find(record.quests, quest->questID, &QuestState::questID);
        if (entry != record.quests.end()) *entry = TranslateQuestToState(*quest);
    }
    // Flags and totals are saved together. Loading a completed tuning does not add its effect
    // again, so a flag stored without its total would lose that effect.
    record.states = loaded->factors->GetStates();
    Save();

    const std::string countKey = subjectKey + countSuffix;
    // Kept apart from the record and raised by one per call, so this method must run once for each
    // completed tuning.
    StoredInt(countKey).Add(1);
    // all_of is true for an empty list, hence the test for entries.
    const bool allDone = !record.quests.empty() && std::ranges::all_of(record.quests, &QuestState::isQuestCompleted);
    ReportTuning(Prefs::GetInt(countKey), allDone);
}

QuestState QuestStateSaver::GetQuestFromID(int id) const {
    return GetData() ? EntryOf(*GetData(), id) : QuestState();
}

bool QuestStateSaver::GetSpecificQuestComplete(Leagues kind, int tuningId) const {
    const auto& leagues = LeagueManager::instance->allLeagues;
    const auto league = std::ranges::find(leagues, kind, [](const auto& each) { return each->League; });
    if (league == leagues.end()) return false;
    const std::string key = GetSubjectKeyByLeagueId((*league)->LeagueID);
    // The current league is answered from the record already held, and another league from the one
    // under its own key.
    const auto record = key == subjectKey ? GetData() : GetDataByKey(key);
    return record && EntryOf(*record, tuningId).isQuestCompleted;
}

int QuestStateSaver::CompletedQuestCount() const {
    return Prefs::GetInt(GetCurrentLeagueSubjectKey() + countSuffix);
}

std::string QuestStateSaver::GetCurrentLeagueSubjectKey() const {
    return GetSubjectKeyByLeagueId(LeagueManager::instance->currentLeague->LeagueID);
}

std::string QuestStateSaver::GetSubjectKeyByLeagueId(int id) const {
    const bool isEvent = id >= firstEventLeagueId;
    const std::vector<std::string>& keys = isEvent ? eventSubjectKeys : subjectKeys;
    // Event leagues have ids from firstEventLeagueId on and a key list of their own that starts at
    // 0: firstEventLeagueId + 2 takes the third event key. An id outside its list is logged and
    // gets an empty key.
    const int place = isEvent ? id - firstEventLeagueId : id;
    if (place >= 0 && place < std::ssize(keys)) return keys[static_cast<size_t>(place)];
    Logger::Error(this, fmt::format("There is no tuning key for the league {}", id));
    return {};
}

// Fills in the id and the flag alone; texts, cost and effect keep their defaults.
Quest QuestStateSaver::TranslateStateToQuest(QuestState state) {
    Quest quest;
    quest.questID = state.questID;
    quest.isQuestCompleted = state.isQuestCompleted;
    return quest;
}

}  // namespace tarnline
