#pragma once

#include <deque>
#include <map>
#include <vector>

#include "game/Prelude.h"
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
class GameScenarioPooler : public Component {
public:
    void Describe(Fields& fields) override;

    void CreatePool(int amount);
    Handle<GameScenario> Get(int ID);
    void AddToPool(int ID);
    /// A new finish block.
    Handle<GameScenario> GetLevelEndScenario();
    /// A new tutorial block.
    Handle<GameScenario> GetTutorialScenario();
    void ReturnToPool(Handle<GameScenario> scenario);
    void ReturnToPool(int ID, Handle<GameScenario> returnedObject);
    bool HasKey(int Id) const { return PoolDictionary.contains(Id); }
    void Remove(Handle<GameScenario> target);

    int InstanceCount() const { return instances; }

    std::map<int, std::deque<Handle<GameScenario>>> PoolDictionary;
    /// Read by nothing.
    int m_DefaultMaximumObjects = 50;
    Handle<Transform> poolParent;

private:
    Handle<GameScenario> Make(Handle<GameScenario> prefab);
    int instances = 0;
};

/// The traffic cars that are not in use, inactive, by car id.
class TrafficCarPooler : public Component {
public:
    void Describe(Fields& fields) override;

    void CreatePool(int amount);
    /// None when no traffic model has that id.
    Handle<TrafficVehicle> Get(int ID);
    void AddToPool(int ID);
    void ReturnToPool(Handle<TrafficVehicle> car);
    void ReturnToPool(int ID, Handle<TrafficVehicle> returnedObject);
    bool HasKey(int Id) const { return PoolDictionary.contains(Id); }
    void Remove(Handle<TrafficVehicle> target);

    int InstanceCount() const { return instances; }

    std::map<int, std::deque<Handle<TrafficVehicle>>> PoolDictionary;
    /// Read by nothing.
    int m_DefaultMaximumObjects = 50;
    Handle<Transform> poolParent;

private:
    Handle<TrafficVehicle> Build(Handle<TrafficCarGraphic> model, bool ordinary);
    int instances = 0;
};

}  // namespace tarnline::highway
