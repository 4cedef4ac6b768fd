/*
 * Describes one league and keeps its progress in Prefs. OnLoaded builds the keys that the stored
 * values are read and written under, so it has to run before any of them is used.
 * SetLeagueProgressLevel is the centre: one write can open the next league, and it moves the
 * counters that LeagueManager keeps over all leagues. The cars and environments are fetched by
 * path through AssetBundleManager.
 */
#include "game/economy/leagues/LeagueSettings.h"

#include "engine/render/Sprite.h"
#include "engine/storage/Prefs.h"
#include "game/core/boot/AssetBundleManager.h"
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/garage/drift/PlayerSettings.h"
#include "game/race/flow/DragRaceSettings.h"
#include "game/race/opponent/AICarBuilder.h"
#include "game/race/opponent/AICarSettings.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

// Variant A is used only if the league has one and the player is in that economy group, so a
// league without a variant plays the standard in both groups.
template <class T>
Handle<T> ByEconomyGroup(Handle<T> standard, Handle<T> variantA) {
    return variantA && GeneralSettings::Instance()->UpgradeEconomyAB() ? variantA : standard;
}

// Adding in double avoids int overflow: 2147483647 stays as it is instead of turning negative.
int OneMore(int count) {
    return SaturatingCast(count + 1.0);
}

}  // namespace

CONTENT_TYPE(LeagueSettings);

void LeagueSettings::Describe(Fields& fields) {
    fields("League", League)("LeagueID", LeagueID)("LeagueName", LeagueName);
    fields("LeagueNameForAnalytics", LeagueNameForAnalytics)("beatCarForNextLevel", beatCarForNextLevel);
    fields("previousLeague", previousLeague)("nextLeague", nextLeague);

    fields("LeagueIcon", LeagueIcon)("LeagueCarIcon", LeagueCarIcon)("LeagueNameHeaderSprite", LeagueNameHeaderSprite);
    fields("MoneyIcon", MoneyIcon)("useOwnMoney", useOwnMoney)("LeagueProgressColor", LeagueProgressColor);

    fields("leagueCarPathDefault", leagueCarPathDefault)("leagueCarPathUpgrade", leagueCarPathUpgrade);
    fields("LeagueDriftEnvironmentPath", LeagueDriftEnvironmentPath)("NewDragEnv", NewDragEnv);
    fields("racingEnvironment", racingEnvironment);

    fields("LeagueUpgradeSettingsDef", LeagueUpgradeSettingsDef)("LeagueUpgradeSettingsA", LeagueUpgradeSettingsA);
    fields("LeagueRaceFunnelDef", LeagueRaceFunnelDef)("LeagueRaceFunnelA", LeagueRaceFunnelA);
    fields("LeagueCarSettings", LeagueCarSettings)("LeagueDragIncomes", LeagueDragIncomes);
    fields("DefaultQuestSettings", DefaultQuestSettings);

    fields.Check(!LeagueName.empty(), "needs a LeagueName");
    fields.Check(LeagueUpgradeSettingsDef && LeagueRaceFunnelDef && LeagueCarSettings && LeagueDragIncomes,
                 "needs LeagueUpgradeSettingsDef, LeagueRaceFunnelDef, LeagueCarSettings and LeagueDragIncomes");
    // AnnounceLeague hands this icon to the whole interface when the league has its own money.
    fields.Check(MoneyIcon || !useOwnMoney, "useOwnMoney needs a MoneyIcon");
}

// Money goes by the id and the rest by the name: id 3 gives LeagueMQVN3, and the name Street gives
// LeagueStreetKey. Changing either loses sight of what was saved, and two leagues of one name
// would share their progress.
void LeagueSettings::OnLoaded() {
    moneyKey = fmt::format("LeagueMQVN{}", LeagueID);
    levelKey = "League" + LeagueName + "Key";
    availableKey = "League" + LeagueName + "AvKey";
    openedKey = "League" + LeagueName + "FTOKey";
}

Handle<UpgradeSettings> LeagueSettings::LeagueUpgradeSettings() const {
    return ByEconomyGroup(LeagueUpgradeSettingsDef, LeagueUpgradeSettingsA);
}

Handle<AICarSettings> LeagueSettings::LeagueRaceFunnel() const {
    return ByEconomyGroup(LeagueRaceFunnelDef, LeagueRaceFunnelA);
}

// The amount is kept as text and reads as "0" until something is stored.
std::string LeagueSettings::LeagueMoney() const {
    return Prefs::GetString(moneyKey, "0");
}

void LeagueSettings::SetLeagueMoney(std::string text) {
    Prefs::SetString(moneyKey, std::move(text));
}

int LeagueSettings::LeagueProgressLevel() const {
    return std::max(0, Prefs::GetInt(levelKey));
}

// With a goal of 5, storing 5 opens the next league and still counts as ranked, while storing 6
// opens it again but no longer counts. The total count rises on every call, even if the value is
// unchanged.
void LeagueSettings::SetLeagueProgressLevel(int value) {
    Prefs::SetInt(levelKey, value);
    if (value >= beatCarForNextLevel && nextLeague) {
        nextLeague->SetIsLeagueAvailable(true);
        EventManager::instance->UpdateLeagueProps();
    }
    // LoadLeague turns isReady off while it stores the level again, which keeps loads out of the
    // ranked count.
    if (value <= beatCarForNextLevel && isReady) {
        LeagueManager::SetRankedLevelProgressCount(OneMore(LeagueManager::RankedLevelProgressCount()));
    }
    LeagueManager::SetTotalLevelProgressCount(OneMore(LeagueManager::TotalLevelProgressCount()));
    EventManager::instance->CalculateRaceDiffuculty();
}

// Reading writes too: the league with id 0 marks itself open each time, so the ladder always has
// an open start.
bool LeagueSettings::IsLeagueAvailable() const {
    if (LeagueID == 0) Prefs::SetInt(availableKey, 1);
    return Prefs::GetInt(availableKey) != 0;
}

void LeagueSettings::SetIsLeagueAvailable(bool value) {
    Prefs::SetInt(availableKey, value);
}

// True means that the league has already been opened, not that this is the first time.
bool LeagueSettings::IsLeagueFirstTimeOpen() const {
    return Prefs::GetInt(openedKey) != 0;
}

// Each call with true reports a first opening to analytics, so the caller has to check the flag
// beforehand, as LoadLeague does.
void LeagueSettings::SetIsLeagueFirstTimeOpen(bool value) {
    Prefs::SetInt(openedKey, value);
    if (!value) return;
    AnalyticsDataContainer::ValueChanged(DataTypes::League, LeagueNameForAnalytics);
    AnalyticsManager::Instance->LeagueFirstTimeOpen(LeagueNameForAnalytics);
}

Handle<GameObject> LeagueSettings::GetCar() const {
    return AssetBundleManager::Instance->GetPlayerCar(LeagueCarPath());
}

Handle<GameObject> LeagueSettings::GetDriftEnvironment() const {
    return AssetBundleManager::Instance->GetEnvironments(LeagueDriftEnvironmentPath, false);
}

// This is the league's own track. LeagueManager::LoadEnvironment picks from the list in
// GeneralSettings instead, by the total level count.
Handle<GameObject> LeagueSettings::GetDragEnvironment() const {
    return AssetBundleManager::Instance->GetEnvironments(NewDragEnv, true);
}

void LeagueSettings::LoadDragObjects() {
    AssetBundleManager::Instance->LoadDragEnvironment();
    AICarBuilder::Instance()->LoadAICarBundle();
}

}  // namespace tarnline
