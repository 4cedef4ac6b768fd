#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/core/util/KeyedPool.h"
#include "game/highway/traffic/TrafficParts.h"

namespace tarnline::highway {

class ExplosionModule;
class RoadCollectableItem;
class TrafficCarPooler;

/// A 200-long block of traffic: car slots on a mover, and road props.
class GameScenario : public Component {
public:
    static constexpr float length = 200;

    void Describe(Fields& fields) override;

    /// Fills its slots from the pool: the ordinary ones by the shared counter, the long ones at random.
    void SpawnCars();
    /// The mover back to the block's start, the cars back to their pool, the props as they were.
    void ResetGameScenario();
    float GetMovementObjPosZ() const;
    /// The z at which the next block starts.
    float GetLastZ() const { return GetMovementObjPosZ() + length; }
    /// Read by nothing.
    void Initalize(Handle<TrafficCarPooler> trafficPooler) { pooler = trafficPooler; }
    /// Read by nothing.
    void InnerUpdate();

    int scenarioID = 0;
    std::vector<Handle<TrafficCarSlot>> carSlot;
    std::vector<Handle<TrafficCarSlotLong>> longCarSlot;
    Handle<TrafficCarsMovement> movementController;
    Handle<TrafficCarPooler> pooler;
    std::vector<Handle<TrafficVehicle>> allCars;
    std::vector<Handle<ExplosionModule>> explosionModules;
    std::vector<Handle<RoadCollectableItem>> roadCollectables;

    /// Shared by every block; the traffic's set-up clears them.
    static inline int carCounter = 0;
    static inline int longCarCounter = 0;
    static inline int totalScenarioCounter = 0;

private:
    void Awake() override;
    void Place(Handle<TrafficVehicle> car, Handle<Transform> slot);
};

/// The ordinary slots' car for the `counter`th ordinary car placed, of `count` traffic cars: the counter cycles through
/// all but the last, and with fewer than three cars every slot takes the first; -1 when there are none.
int OrdinaryCarId(int counter, int count);

/// The blocks that are not in use, inactive, by id.
class GameScenarioPooler : public KeyedPool<GameScenario> {
public:
    void CreatePool(int amount);
    void AddToPool(int ID) override;
    /// A new finish block.
    Handle<GameScenario> GetLevelEndScenario();
    /// A new tutorial block.
    Handle<GameScenario> GetTutorialScenario();
    using KeyedPool::ReturnToPool;
    void ReturnToPool(Handle<GameScenario> scenario);

private:
    Handle<GameScenario> Make(Handle<GameScenario> prefab);
};

/// The traffic cars that are not in use, inactive, by car id.
class TrafficCarPooler : public KeyedPool<TrafficVehicle> {
public:
    void CreatePool(int amount);
    /// Queues nothing when no traffic model has that id.
    void AddToPool(int ID) override;
    using KeyedPool::ReturnToPool;
    void ReturnToPool(Handle<TrafficVehicle> car);

private:
    Handle<TrafficVehicle> Build(Handle<TrafficCarGraphic> model, bool ordinary);
};

}  // namespace tarnline::highway
