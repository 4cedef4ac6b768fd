#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/core/util/KeyedPool.h"
#include "game/highway/EnvironmentType.h"

namespace tarnline::highway {

/// A piece of road, centred on its origin along z.
class RoadItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// The id that road sets name, and the pool's key.
    int ID = 0;
    /// Its length along z.
    float roadDistance = 100;
};

/// The road pieces that are not laid, inactive, by id.
class ObjectPooler : public KeyedPool<RoadItem> {
public:
    void Describe(Fields& fields) override;

    /// Only when none is set.
    void InitializeParent(Handle<Transform> parent);
    /// `amount` pieces of every template whose id has no queue yet.
    void CreatePool(int amount);
    /// A piece of that id, made when none waits; none when no template has that id.
    Handle<RoadItem> Get(int ID);
    void AddToPool(int ID) override;
    using KeyedPool::ReturnToPool;
    void ReturnToPool(Handle<RoadItem> road);

    std::vector<Handle<RoadItem>> prefabs;

private:
    Handle<RoadItem> Make(Handle<RoadItem> prefab);
};

/// Lays one look's road ahead of the player from the pool, and takes away what falls behind.
class RoadSpawner : public Component {
public:
    /// How far behind the player a piece's centre may fall before it goes.
    static constexpr float keepBehind = 200;
    static constexpr float recycleSeconds = 0.25f;

    void Describe(Fields& fields) override;

    void Initialize();
    void OpenRoadSet();
    void GetNewRoadSet();
    void SpawnRoad();
    void PlaceRoad(Handle<RoadItem> item);
    void CloseRoadSet();
    void ReturnRoadItem(Handle<RoadItem> item);
    void ClearRoads();
    /// The road's start: lays this look's road, or takes it away for another look.
    void CreateRoads();
    /// Read by nothing: leaves the held road and takes it away.
    void ResetRoads();

    EnvironmentType environmentType = EnvironmentType::DESERT;
    Handle<Transform> poolParent;
    Handle<ObjectPooler> objectPooler;
    bool initialized = false;
    bool roadSetSpawned = false;
    /// Front to back, in the order they were laid.
    std::vector<Handle<RoadItem>> allOpenedRoads;
    Handle<Transform> player;
    int maxRoadInScene = 10;
    /// The z of the last laid piece's centre.
    float distance = 0;
    /// Read by nothing.
    int initialRoad = 0;
    bool levelCompleted = false;
    std::vector<int> currentRoadSetList;
    int roadSetIndex = 0;
    bool roadAnimateRunning = false;
    int totalRoadIndex = 0;
    /// Half the length of the last laid piece.
    float lastRoad = 0;

private:
    void OnEnable() override;
    void OnPlayerSpawned(Handle<Transform> spawned, bool respawn);
    void OnGameRestart();
    void OnRaceLevelCompleted();
    Routine RoadAnimate();
    /// The first laid piece that has fallen too far behind, walking from the front.
    void RecycleOne();

    RoutineHandle recycling;
};

/// Shows a look's sky and backdrop when the road of that look is laid, and hides them for any other.
class RoadScenery : public Component {
public:
    void Describe(Fields& fields) override;

    EnvironmentType environmentType = EnvironmentType::DESERT;
    Handle<GameObject> scenery;

private:
    void OnEnable() override;
    void OnStartRoad();
};

}  // namespace tarnline::highway
