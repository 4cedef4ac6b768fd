#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/highway/EnvironmentType.h"
#include "game/highway/HighwayResult.h"
#include "game/highway/RaceTypes.h"

namespace tarnline {
class LeagueSettings;
}

namespace tarnline::highway {

class Car;

/// Runs a highway race: sets it up when the scene starts, advances the mode's update list each frame, ranks the cars
/// and opens the end screen. The win screen knows it as the `HighwayRace`.
class RaceController : public HighwayRace {
public:
    /// The first one to wake, until it is destroyed.
    static inline Handle<RaceController> instance;

    // The current race, for the cars and their parts; all false outside a highway race.
    static bool RaceStarted() { return instance && instance->gameStarted; }
    static bool RaceComplete() { return instance && instance->complete; }
    static bool TutorialRace() { return instance && instance->tutorialLevel; }

    void Describe(Fields& fields) override;

    int LevelID() const override;
    void SetLevelID(int level) override;

    void RegisterUpdate(Handle<IUpdate> update);
    void RemoveUpdate(Handle<IUpdate> update);
    /// Leaves the update list before the next pass.
    void AddRemoveQueue(Handle<IUpdate> update);
    bool IsRegistered(Handle<IUpdate> update) const;

    float GetPlayerPos() const;
    float GetEndPos() const { return endZ; }
    int GetPlayerOrder() const { return playerPos; }
    void SetupLevelEnd(float levelEnd);
    bool CarCompletedRace(float carZ) const { return carZ >= endZ; }
    float GetRaceProgressValue(float carZ) const;
    void UpdatePlayersPos();
    void ActivePlayerInputs();
    void LevelEndUIInvoker();
    void RespawnCar(Handle<Car> respawnMe);
    Routine AIRoutine(Handle<Car> ai);

    bool gameStarted = false;
    bool pause = false;
    bool complete = false;

    Handle<Transform> player;
    Handle<Car> playerCar;
    Handle<Car> aiCar;
    Handle<LeagueSettings> currentLeague;
    EnvironmentType environment = EnvironmentType::DESERT;
    Handle<GameObject> highwayEnvStartScene;
    Handle<GameObject> desertEnvStartScene;
    Handle<Transform> finishLineObject;
    std::vector<Handle<Transform>> trafficLines;

    std::vector<Handle<Car>> allCars;
    float updateDelay = 0.33f;
    double currentTime = 0;
    float endZ = 2000;
    int playerPos = 1;
    std::vector<int> AiCarIDs;
    int aiCount = 0;
    /// Game time at the start.
    double startTime = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Routine SetUpWhenReady();
    void OnRacingSceneLoaded(Handle<GameObject> carReference);
    void OnGameStart();
    void OnPlayerSpawned(Handle<Transform> spawned, bool respawn);
    void OnRaceLevelCompleted();
    void TakeLeague();
    void RunUpdateList();
    /// The end screens show the first rival's time to finish.
    void PublishRivalTime();

    std::vector<Handle<IUpdate>> updateList;
    std::vector<Handle<IUpdate>> removeList;
    /// The list as it stood when a pass began, kept to spare an allocation a frame.
    std::vector<Handle<IUpdate>> pass;
    bool rivalTimed = false;
};

}  // namespace tarnline::highway
