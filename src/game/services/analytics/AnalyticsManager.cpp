/*
 * Reports game events along two paths: short names through `AdjustAnalyticsManager`, and custom
 * events with parameters through `QuarrowAnalytics`. A custom event is a list of keys whose values
 * are read from `AnalyticsDataContainer` when it is sent, so a value has to be published before
 * the event that carries it. The level ID is published here, on loading the `DRIFT` scene; the
 * button type just before its event.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "game/services/analytics/AdjustAnalyticsManager.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/QuarrowAnalytics.h"

namespace tarnline {
namespace {

using enum DataTypes;

/// Every player has it from the start, so opening it is no news.
constexpr std::string_view firstLeague = "bronze";

// The order here is the order of sending. `grades` go between `NitroUsed` and `TotalRaceID`: with
// none there are 13 keys, with the six of a result 19, and `ABGroup` is added later.
std::vector<DataTypes> RaceParameters(std::initializer_list<DataTypes> grades) {
    std::vector parameters{League,       LevelID, StaminaUpgrade, PowerUpgrade, IncomeUpgrade, SoftCurrency,
                           HardCurrency, Tickets, Nitro,          TuningCount,  PlayTime,      NitroUsed};
    parameters.insert(parameters.end(), grades);
    parameters.push_back(TotalRaceID);
    return parameters;
}

// `StartFeedback` stands where a first gear would; `Gear1` is not sent.
std::vector<DataTypes> ResultParameters() {
    return RaceParameters({StartFeedback, Gear2, Gear3, Gear4, Gear5, Gear6});
}

// Callers use the handle without a check, so an `AdjustAnalyticsManager` must have woken before
// anything is reported by name.
Handle<AdjustAnalyticsManager> Names() {
    return AdjustAnalyticsManager::instance;
}

}  // namespace

CONTENT_TYPE(AnalyticsManager);

void AnalyticsManager::Awake() {
    if (!Instance) Instance = this;
    // Repeated here so that the container listens whichever of the two managers wakes first.
    AnalyticsDataContainer::Instance()->Init();
}

void AnalyticsManager::OnEnable() {
    Listen(EventManager::OnSceneLoaded, &AnalyticsManager::PublishLevelID);
}

// Runs on each load of `DRIFT`, so `LevelID` keeps its value between loads. Before the tutorial is
// done it is "-1"; afterwards a league progress of 12 is published as "12".
void AnalyticsManager::PublishLevelID(Scenes loaded) {
    if (loaded != Scenes::DRIFT) return;
    // Whichever tutorial the player's group has, not only the manual one: the automatic group never stores that.
    const bool tutorialDone = DragNewTutorialManager::IsTutorialCompleted() != 0;
    const int level = tutorialDone ? LeagueManager::instance->currentLeague->LeagueProgressLevel() : -1;
    AnalyticsDataContainer::ValueChanged(LevelID, std::to_string(level));
}

std::vector<DataTypes> AnalyticsManager::WithStanding(DataTypes first, std::initializer_list<DataTypes> more) {
    std::vector parameters{first,        League,       LevelID,     StaminaUpgrade, PowerUpgrade, IncomeUpgrade,
                           SoftCurrency, HardCurrency, TuningCount, Tickets,        Nitro,        PlayTime};
    parameters.insert(parameters.end(), more);
    return parameters;
}

// The list is taken by value, so adding `ABGroup` does not change the caller's. If the caller has
// listed it already, `GetParameters` drops the repeat.
void AnalyticsManager::CreateByteBrewCustomEvent(std::string_view eventName, std::vector<DataTypes> parametersList) {
    parametersList.push_back(ABGroup);
    CreateByteBrewCustomEvent(eventName, AnalyticsDataContainer::Instance()->GetParameters(parametersList));
}

void AnalyticsManager::CreateByteBrewCustomEvent(std::string_view eventName, const EventParameters& parameters) {
    QuarrowAnalytics::CreateCustomEvent(eventName, parameters);
}

void AnalyticsManager::InteractionEvent(std::string_view buttonType) {
    // Has to come before the event is built, or the event would carry the button pressed before
    // this one.
    AnalyticsDataContainer::ValueChanged(ButtonType, buttonType);
    CreateByteBrewCustomEvent("Interactions", WithStanding(ButtonType));
}

// `level` only goes into the short name, where untracked levels are filtered out. The custom event
// is sent for any level and takes `LevelID` from the container.
void AnalyticsManager::StartLevel(int level) {
    Names()->LevelStartEvent(level, false);
    CreateByteBrewCustomEvent("levelStart", RaceParameters({}));
}

// Sends no short name, so neither the progression funnel nor attribution hears of a failure.
void AnalyticsManager::FailLevel(int) {
    CreateByteBrewCustomEvent("levelFail", ResultParameters());
    Log::Error("fail level?");
}

void AnalyticsManager::LevelCompleted(int level) {
    CreateByteBrewCustomEvent("levelWin", ResultParameters());
    Names()->LevelCompletedEvent(level, false);
}

// Loop levels send the short name alone, without a custom event.
void AnalyticsManager::LoopLevelStarted(int level) {
    Names()->LevelStartEvent(level, true);
}

void AnalyticsManager::LoopLevelCompleted(int level) {
    Names()->LevelCompletedEvent(level, true);
}

void AnalyticsManager::LeagueFirstTimeOpen(std::string_view leagueName) {
    // An exact comparison, case included. The custom event below takes `League` from the
    // container, not from `leagueName`, so the new league must have been published by then.
    if (leagueName == firstLeague) return;
    Names()->LeagueFirstTimeOpen(leagueName);
    CreateByteBrewCustomEvent("leagueUnlock", {League, StaminaUpgrade, PowerUpgrade, IncomeUpgrade, SoftCurrency,
                                               HardCurrency, TuningCount, Tickets, Nitro, PlayTime, TotalRaceID});
}

void AnalyticsManager::RewardedEvent(RewardedAdType rewardedAd, RewardedType rewType) {
    Names()->RewardedEvents(rewardedAd, rewType);
}

void AnalyticsManager::InterstitialEvent(bool inDragScene) {
    Names()->InterstitialEvents(inDragScene);
}

void AnalyticsManager::TimerFreeEvent() {
    Names()->TimerFreeEvent();
}

void AnalyticsManager::TimerRewardedEvent() {
    Names()->TimerRewardedEvent();
}

void AnalyticsManager::OfflineRewardedEvent() {
    Names()->OfflineRewardedEvent();
}

void AnalyticsManager::BannerEvent() {
    Names()->BannerEvents();
}

void AnalyticsManager::UpgradeEvents(UpgradeTypes type) {
    Names()->UpgradeEvents(type);
}

void AnalyticsManager::PrevLeagueEvent() {
    Names()->PreviousLeagueButtonEvent();
}

}  // namespace tarnline
