/*
 * Decides which league is current and drives its loading. The stored id has the last word: Awake
 * repairs it, and LoadLeague resolves currentLeague from it, restores the upgrades, spawns the car
 * and then announces the league. A move sets currentLeague at once but leaves the loading to a
 * delayed LoadWithAnimation, and IsMoving turns further moves away until that load and the swap of
 * cars are over.
 */
#include "game/economy/leagues/LeagueManager.h"

#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/storage/StoredInt.h"
#include "game/core/util/Logger.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/economy/upgrades/UpgradeStateSaver.h"
#include "game/screens/prompts/NativeRateUs.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

// These strings name saved values, so a changed key leaves the progress stored under the old one
// behind.
constexpr StoredInt currentLeagueId{"PlayerCurrentLeague"};
constexpr StoredInt availableMaxLeagueId{"PlayerAvMaxLeague"};
constexpr StoredInt rankedLevelCount{"ZTRankedLevelKey"};
constexpr StoredInt totalLevelCount{"ZTTotalLevelKeyQvn"};

// The interface slides out meanwhile.
constexpr float moveSeconds = 0.5f;
constexpr float moveBackSeconds = 0.33f;

}  // namespace

CONTENT_TYPE(LeagueManager);

int LeagueManager::CurrentLeagueID() {
    return currentLeagueId.Get();
}

void LeagueManager::SetCurrentLeagueID(int id) {
    currentLeagueId.Set(id);
    // An event id must not raise the maximum, because Awake falls back on that value to get out of
    // an event league.
    if (id < firstEventLeagueId && id > AvailableMaxLeagueID()) SetAvailableMaxLeagueID(id);
}

int LeagueManager::AvailableMaxLeagueID() {
    return availableMaxLeagueId.Get();
}

void LeagueManager::SetAvailableMaxLeagueID(int id) {
    availableMaxLeagueId.Set(id);
}

int LeagueManager::RankedLevelProgressCount() {
    return rankedLevelCount.Get();
}

void LeagueManager::SetRankedLevelProgressCount(int count) {
    rankedLevelCount.Set(count);
    Logger::LogSuccess(fmt::format("Progress !! Total Played Ranked Level: {}", count));
}

// LoadEnvironment casts this to an unsigned type and takes the remainder by the number of tracks,
// so a negative count would break the cycle. With 3 paths, a count of 7 picks index 1.
int LeagueManager::TotalLevelProgressCount() {
    return std::max(0, totalLevelCount.Get());
}

void LeagueManager::SetTotalLevelProgressCount(int count) {
    totalLevelCount.Set(count);
}

void LeagueManager::Describe(Fields& fields) {
    fields("allLeagues", allLeagues)("upgradeStateSaver", upgradeStateSaver)("f1CarPrefab", f1CarPrefab);
    fields.Check(!allLeagues.empty() && upgradeStateSaver, "needs allLeagues and an upgradeStateSaver");
}

void LeagueManager::Awake() {
    if (!instance) instance = this;
    // The maximum is repaired first, since the check after this one may make it the current
    // league. An id that no league has, or that of an event league, gives way to the end of the
    // open run.
    if (!FindLeague(AvailableMaxLeagueID()) || AvailableMaxLeagueID() >= firstEventLeagueId) {
        SetAvailableMaxLeagueID(GetAvailableMaxLeague()->LeagueID);
    }
    // The game never starts in an event league.
    if (IsEventLeague()) SetCurrentLeagueID(AvailableMaxLeagueID());
    // The league is loaded at the end of the frame, but others read it as they start.
    ResolveCurrentLeague();
}

void LeagueManager::OnEnable() {
    Listen(EventManager::OnChangeScene, &LeagueManager::LeaveScene);
    // ReplaceLostCar does nothing while a car is present, so a waiting car that is placed first is
    // not doubled.
    Listen(EventManager::OnSceneLoadedUnique, &LeagueManager::TakeWaitingCar);
    Listen(EventManager::OnSceneLoadedUnique, &LeagueManager::ReplaceLostCar);
    Listen(EventManager::OnSceneLoadedUnique, &LeagueManager::LoadEnvironment);
    Listen(EventManager::OnRewardStarted, &LeagueManager::EventManager_OnRewardStarted);
    Listen(EventManager::OnRewardEnded, &LeagueManager::EventManager_OnRewardEnded);
}

Routine LeagueManager::StartRoutine() {
    // Copied before the first wait, because LoadEnvironment finds no track while the list is
    // empty.
    dragEnvironmentPaths = GeneralSettings::Instance()->dragEnvironmentPaths;
    co_await EndOfFrame();
    LoadLeague();
    co_await NextFrame();
    GeneralSettings::Instance()->CheckAppUpdate();
}

Handle<LeagueSettings> LeagueManager::FindLeague(int leagueId) const {
    const auto found = std::ranges::find(allLeagues, leagueId, [](const auto& league) { return league->LeagueID; });
    return found == allLeagues.end() ? nullptr : *found;
}

// A locked league ends the walk: with 0, 1 and 3 open and 2 locked, the result is 1. The first
// league is taken without a check, so allLeagues must not be empty.
Handle<LeagueSettings> LeagueManager::GetAvailableMaxLeague() const {
    Handle<LeagueSettings> league = allLeagues.front();
    while (league->nextLeague && league->nextLeague->IsLeagueAvailable()) league = league->nextLeague;
    return league;
}

void LeagueManager::ResolveCurrentLeague() {
    currentLeague = FindLeague(CurrentLeagueID());
    if (currentLeague) return;
    Logger::Error(this, fmt::format("No league has the stored id {}; going back to the first", CurrentLeagueID()));
    currentLeague = allLeagues.front();
    SetCurrentLeagueID(currentLeague->LeagueID);
}

void LeagueManager::LoadLeague() {
    ResolveCurrentLeague();
    currentLeague->isReady = false;
    // Storing the same level again is done for its side effects: it opens the next league if the
    // goal is met and raises the total count. With isReady off, the load does not count as a
    // ranked win.
    currentLeague->SetLeagueProgressLevel(currentLeague->LeagueProgressLevel());
    currentLeague->isReady = true;

    upgradeStateSaver->LoadWithKey(currentLeague->GetLeagueUpgradeKey());
    Spawn();
    CarSpawned();
    currentLeague->LeagueUpgradeSettings()->UpdateCurrentStateForLeague();

    // The flag reads true once the league has been opened, so this runs on the first load only.
    // The league with id 0 brings no rating prompt.
    if (!currentLeague->IsLeagueFirstTimeOpen()) {
        currentLeague->SetIsLeagueFirstTimeOpen(true);
        if (CurrentLeagueID() >= 1) NativeRateUs::GetRateUs();
    }
    AnnounceLeague();
}

void LeagueManager::AnnounceLeague() {
    EventManager::instance->LoadLeague();
    EventManager::instance->DynoStartEnd(currentLeague->League == Leagues::Event_Dyno);
    LogLoaded();

    if (currentLeague->useOwnMoney) {
        GeneralSettings::Instance()->UpdateAllMoneyIcon(currentLeague->MoneyIcon);
    } else {
        GeneralSettings::Instance()->SetDefaultMoneyIcon();
    }
    AnalyticsDataContainer::MultipleValueChanged(
        {{DataTypes::League, currentLeague->LeagueName},
         {DataTypes::LevelID, std::to_string(currentLeague->LeagueProgressLevel())}});
}

void LeagueManager::LogLoaded() const {
    Logger::LogSuccess(fmt::format("League {} {} loaded!", CurrentLeagueID(), currentLeague->LeagueName));
}

void LeagueManager::LoadWithAnimation() {
    LoadLeague();
    EventManager::instance->LoadScene(Scenes::DRIFT);
}

void LeagueManager::LoadNotAvailableLeague() {
    currentLeague->LeagueUpgradeSettings()->ResetUpgradeSettings();
    Spawn();
    EventManager::instance->LoadLeague();
    LogLoaded();
}

// The sum is made in double and then clamped, so a level at the top of the int range stays there
// instead of overflowing.
void LeagueManager::NextRace() {
    currentLeague->SetLeagueProgressLevel(SaturatingCast(currentLeague->LeagueProgressLevel() + 1.0));
}

// The pending call covers the delay before the load, and the routine covers the swap. For
// NextLeague that is 0.5 s, then 0.08 + 0.25 + 0.33 s for the pause, the shrinking and the
// growing: about 1.16 s.
bool LeagueManager::IsMoving() const {
    return IsInvoking() || evolveRoutine.IsRunning();
}

void LeagueManager::MoveTo(Handle<LeagueSettings> league, bool store, float loadDelay) {
    currentLeague = league;
    // A league that is not stored is only glimpsed: the load brings the stored one back.
    if (store) SetCurrentLeagueID(league->LeagueID);
    Invoke(&LeagueManager::LoadWithAnimation, loadDelay);
    UIEventManager::instance->PlayLoadLeagueAnim();
}

void LeagueManager::NextLeague() {
    const Handle<LeagueSettings> next = currentLeague->nextLeague;
    if (next && !IsMoving()) MoveTo(next, next->IsLeagueAvailable(), moveSeconds);
}

void LeagueManager::PreviousLeague() {
    const Handle<LeagueSettings> previous = currentLeague->previousLeague;
    if (!previous || IsMoving()) return;
    MoveTo(previous, previous->IsLeagueAvailable(), moveBackSeconds);
    if (previous->IsLeagueAvailable()) AnalyticsManager::Instance->PrevLeagueEvent();
}

// Unlike a step along the ladder, this stores the league without asking whether it is open. An
// unknown id, or the one already stored, is ignored.
void LeagueManager::LoadSpecificLeague(int leagueId) {
    const Handle<LeagueSettings> league = FindLeague(leagueId);
    if (league && leagueId != CurrentLeagueID() && !IsMoving()) MoveTo(league, true, moveSeconds);
}

}  // namespace tarnline
