#pragma once

#include "game/core/boot/Scenes.h"
#include "game/economy/leagues/LeagueSettings.h"
#include "game/rewards/RewardedType.h"

namespace tarnline {

class UpgradeStateSaver;

/// Owns the ladder: which league is current, and the car and the environment that it brings. It lasts the whole run.
class LeagueManager : public Component {
public:
    static inline Handle<LeagueManager> instance;

    static inline Event<> OnCarSpawned;
    /// Around a swap of cars, in which the old one shrinks and the new one grows.
    static inline Event<> OnEvolveRoutineStarted;
    static inline Event<> OnEvolveRoutineEnded;
    static void CarSpawned() { OnCarSpawned(); }
    static void EvolveRoutineStarted() { OnEvolveRoutineStarted(); }
    static void EvolveRoutineEnded() { OnEvolveRoutineEnded(); }

    // Stored values.
    static int CurrentLeagueID();
    /// A main league also raises `AvailableMaxLeagueID`.
    static void SetCurrentLeagueID(int id);
    static bool IsEventLeague() { return CurrentLeagueID() >= firstEventLeagueId; }
    /// The highest main league that was ever current.
    static int AvailableMaxLeagueID();
    static void SetAvailableMaxLeagueID(int id);
    /// Wins up to each league's goal, over all leagues.
    static int RankedLevelProgressCount();
    static void SetRankedLevelProgressCount(int count);
    /// Rises with every win and every league load. It only picks the track.
    static int TotalLevelProgressCount();
    static void SetTotalLevelProgressCount(int count);

    void Describe(Fields& fields) override;

    /// Empty when no league has that id.
    Handle<LeagueSettings> FindLeague(int leagueId) const;
    /// The last league of the unbroken run of open ones.
    Handle<LeagueSettings> GetAvailableMaxLeague() const;

    // Moves. `currentLeague` changes at once, and the rest follows within about a second.
    void NextLeague();
    void PreviousLeague();
    void LoadSpecificLeague(int leagueId);
    /// True until a move or a swap of cars is over. Further moves, and the race button, do nothing meanwhile.
    bool IsMoving() const;

    /// Loads the league with the stored id.
    void LoadLeague();
    void LoadWithAnimation();
    /// Shows `currentLeague` with its first-run upgrades, and stores nothing.
    void LoadNotAvailableLeague();
    void NextRace();

    void Spawn();
    void EnvInvoker();
    void LoadEnvironment(Scenes scene);
    static Handle<GameObject> GetDragEnvironment(const std::string& path);

    // Hand the car the colours that it last wore.
    void ReadyUpColors();
    void ReadyUpBodyPaint(bool initialize);
    void ReadyUpWindowPaint(bool initialize);
    void ReadyUpWheelColors(bool initialize);

    /// The first is the first main league.
    std::vector<Handle<LeagueSettings>> allLeagues;
    /// Set from the moment that the manager wakes.
    Handle<LeagueSettings> currentLeague;
    Handle<GameObject> currentCar;
    Handle<GameObject> currentDriftEnv;
    Handle<GameObject> currentDragEnv;
    /// Read by nothing.
    bool FirstTime = false;
    /// The rewarded formula car stands in for the league's.
    bool f1Active = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { evolveTween.Kill(); }
    void Start() override { StartCoroutine(StartRoutine()); }
    Routine StartRoutine();

    void ResolveCurrentLeague();
    void MoveTo(Handle<LeagueSettings> league, bool store, float loadDelay);
    void AnnounceLeague();
    void LogLoaded() const;

    void PlaceCar(Handle<GameObject> original);
    /// A scene outside the game's list took the garage's place, and the car went with the garage: it comes back.
    void ReplaceLostCar(Scenes scene);
    void DressCar();
    /// Animated in the garage. Once a race has been asked for, the garage gets the new car when the race is over.
    void SwapCar(Handle<GameObject> original);
    Routine EvolveRoutine(Handle<GameObject> original);
    void LeaveScene(Scenes nextScene);
    void TakeWaitingCar(Scenes scene);
    void EventManager_OnRewardStarted(RewardedType type);
    void EventManager_OnRewardEnded(RewardedType type);

    Handle<UpgradeStateSaver> upgradeStateSaver;
    Handle<GameObject> f1CarPrefab;
    std::vector<std::string> dragEnvironmentPaths;
    RoutineHandle evolveRoutine;
    Tween evolveTween;
    /// What the running swap puts in the garage, or what waits for the garage to come back.
    Handle<GameObject> swapTarget;
    bool carIsWaiting = false;
    /// A race or another scene has been asked for, and the garage is on its way out.
    bool leavingGarage = false;
};

}  // namespace tarnline
