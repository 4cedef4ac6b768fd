#pragma once

#include "game/Prelude.h"
#include "game/economy/leagues/Leagues.h"
#include "game/highway/EnvironmentType.h"

namespace tarnline {

class AICarSettings;
class DragRaceSettings;
class PlayerSettings;
class QuestSettings;
class UpgradeSettings;

/// Event leagues have ids from here on, keep their own money, and stand beside the ladder.
inline constexpr int firstEventLeagueId = 100;

/// One rung of the ladder. What the player has done in it lives only in the preference store.
class LeagueSettings : public UniqueAsset<LeagueSettings> {
public:
    static constexpr std::string_view resourcePath = "Settings/League";
    void Describe(Fields& fields) override;

    /// Empty for a league without tunings.
    Handle<tarnline::QuestSettings> QuestSettings() const { return DefaultQuestSettings; }
    // The A variant for an install in that group, where the league has one.
    Handle<UpgradeSettings> LeagueUpgradeSettings() const;
    Handle<AICarSettings> LeagueRaceFunnel() const;
    Handle<AICarSettings> RaceFunnel() const { return LeagueRaceFunnel(); }

    /// An event league's own money, as text.
    std::string LeagueMoney() const;
    void SetLeagueMoney(std::string text);

    /// The races won here.
    int LeagueProgressLevel() const;
    /// Opens the next league at the goal, and moves the counters of all leagues.
    void SetLeagueProgressLevel(int value);

    bool IsLeagueAvailable() const;
    void SetIsLeagueAvailable(bool value);
    /// Despite its name, true once the league has been loaded.
    bool IsLeagueFirstTimeOpen() const;
    void SetIsLeagueFirstTimeOpen(bool value);

    bool IsReachGoal() const { return LeagueProgressLevel() == beatCarForNextLevel; }
    bool MissionCompleted() const { return nextLeague && LeagueProgressLevel() >= beatCarForNextLevel; }
    /// True while the goal is still open.
    bool GetLeagueStatus() const { return LeagueProgressLevel() < beatCarForNextLevel; }
    void SetReady(bool ready) { isReady = ready; }

    std::string GetLeagueUpgradeKey() const { return "League" + LeagueName + "UpgrKey"; }
    std::string GetLeagueName() const { return LeagueName + " LEAGUE"; }
    const std::string& GetLeagueNameForAnalytics() const { return LeagueNameForAnalytics; }
    const std::string& LeagueCarPath() const { return QuestSettings() ? leagueCarPathUpgrade : leagueCarPathDefault; }
    const std::string& GetEnvironmentPath() const { return NewDragEnv; }

    // Templates. One that is missing is logged, and empty.
    Handle<GameObject> GetCar() const;
    Handle<GameObject> GetDriftEnvironment() const;
    Handle<GameObject> GetDragEnvironment() const;
    static Handle<GameObject> Loader(const std::string& path) { return Resources::TryLoadPrefab(path); }
    /// Opens the race's bundles ahead of need.
    static void LoadDragObjects();

    Leagues League = Leagues::Bronze;
    int LeagueID = 0;
    /// Part of the stored keys: never change it.
    std::string LeagueName;
    std::string LeagueNameForAnalytics;
    /// The wins that open `nextLeague`.
    int beatCarForNextLevel = 1;
    Handle<LeagueSettings> previousLeague;
    Handle<LeagueSettings> nextLeague;

    Handle<Sprite> LeagueIcon;
    Handle<Sprite> LeagueCarIcon;
    Handle<Sprite> LeagueNameHeaderSprite;
    Handle<Sprite> MoneyIcon;
    bool useOwnMoney = false;
    Color LeagueProgressColor;

    std::string leagueCarPathDefault;
    std::string leagueCarPathUpgrade;
    std::string LeagueDriftEnvironmentPath;
    std::string NewDragEnv;
    EnvironmentType racingEnvironment = EnvironmentType::DESERT;

    Handle<UpgradeSettings> LeagueUpgradeSettingsDef;
    Handle<UpgradeSettings> LeagueUpgradeSettingsA;
    Handle<AICarSettings> LeagueRaceFunnelDef;
    Handle<AICarSettings> LeagueRaceFunnelA;
    Handle<PlayerSettings> LeagueCarSettings;
    Handle<DragRaceSettings> LeagueDragIncomes;
    Handle<tarnline::QuestSettings> DefaultQuestSettings;

    /// False while a load applies the stored level again, which is no ranked win.
    bool isReady = false;

private:
    void OnLoaded() override;

    // Built once: some are read in every frame.
    std::string moneyKey;
    std::string levelKey;
    std::string availableKey;
    std::string openedKey;
};

}  // namespace tarnline
