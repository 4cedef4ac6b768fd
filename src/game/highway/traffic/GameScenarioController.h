#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/highway/RaceTypes.h"

namespace tarnline::highway {

class GameScenario;
class GameScenarioPooler;
class TrafficCarPooler;

/// Keeps three blocks of traffic ahead of the player, and cycles the one the player has left behind.
class GameScenarioController : public IUpdate {
public:
    /// How far past a block's end the player goes before the block is cycled.
    static constexpr float cycleBehind = 110;

    void Describe(Fields& fields) override;

    void Initialize();
    void AddTutorialScenario();
    /// Draws the next block and places it at `nPosZ`.
    Handle<GameScenario> AddScenario(float nPosZ);
    /// Places the block of that id at `nPosZ` as the race's next, or the finish block where the race ends.
    Handle<GameScenario> PlaceScenario(int id, float nPosZ);
    void ZTUpdate() override;
    /// Returns the block at `id` of the list and places a new one beyond the last.
    void Cycle(int id);
    /// Every block back to its pool, and the tutorial's block gone.
    void EventManager_OpenGarageScreen();

    /// The block numbered `counter` is an empty one.
    static bool IsEmptyTurn(int counter) { return counter < 2 || counter % 5 == 1; }

    int maxPrefabInScene = 3;
    /// By z, nearest first.
    std::vector<Handle<GameScenario>> scenarioList;
    Handle<TrafficCarPooler> trafficCarPool;
    Handle<GameScenarioPooler> scenarioPool;
    float scenarioStartPosZ = 60;
    bool raceLevelComplete = false;
    Handle<GameScenario> tutoScenario;
    bool isTutorLevel = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSpawnTraffic();
    void OnRaceLevelCompleted() { raceLevelComplete = true; }
};

}  // namespace tarnline::highway
