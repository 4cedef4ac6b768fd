/*
 * Fills blocks of traffic with pooled cars, empties them again, and keeps the pools that blocks
 * and cars come from. A block gathers its slots, mover and props in Awake; SpawnCars then takes
 * cars from the pooler it was given and parents them to the slots, and ResetGameScenario hands
 * them back. The counter that picks ordinary cars is shared by the blocks, so its cycle carries on
 * from one block to the next. Both poolers file their objects by id and build new ones from the
 * templates in GameScenarioProperties.
 */
#include "game/highway/traffic/GameScenario.h"

#include "game/highway/RaceProperties.h"
#include "game/highway/car/Car.h"
#include "game/highway/flow/RaceCarFactory.h"
#include "game/highway/traffic/GameScenarioProperties.h"
#include "game/highway/traffic/RoadProps.h"

namespace tarnline::highway {

// With four cars, counters 0 to 5 give 0, 1, 2, 0, 1, 2, so id 3 is not reached from here.
int OrdinaryCarId(int counter, int count) {
    if (count <= 0) return -1;
    // The last car of the list is kept out of the ordinary slots; with one or two cars that leaves the first alone.
    return count <= 2 ? 0 : counter % (count - 1);
}

CONTENT_TYPE(GameScenario);

void GameScenario::Describe(Fields& fields) {
    fields("scenarioID", scenarioID);
    fields.Check(scenarioID >= 0, "scenarioID must be 0 or more");
}

void GameScenario::Awake() {
    carSlot = GetComponentsInChildren<TrafficCarSlot>(Search::IncludeInactive);
    longCarSlot = GetComponentsInChildren<TrafficCarSlotLong>(Search::IncludeInactive);
    movementController = GetComponentInChildren<TrafficCarsMovement>(Search::IncludeInactive);
    explosionModules = GetComponentsInChildren<ExplosionModule>(Search::IncludeInactive);
    roadCollectables = GetComponentsInChildren<RoadCollectableItem>(Search::IncludeInactive);
}

void GameScenario::Place(Handle<TrafficVehicle> car, Handle<Transform> slot) {
    const auto body = car->transform;
    body->SetParent(slot, Keep::LocalPose);
    car->gameObject->SetActive(true);
    body->SetLocalPosition(Vec3(0));
    body->SetLocalRotation(Quat(1, 0, 0, 0));
    body->SetLocalScale(Vec3(1));
    // The zeroed local pose leaves the car at its slot's own height, so the world y is set last; x
    // and z stay the slot's.
    Vec3 position = body->Position();
    position.y = RaceProperties::Instance()->carRoadHeight;
    body->SetPosition(position);
    allCars.push_back(car);
}

// The pooler must be set before this call: without one it returns before touching the counters.
void GameScenario::SpawnCars() {
    if (!pooler) return;
    const auto properties = GameScenarioProperties::Instance();
    for (const auto& slot : carSlot) {
        const int id = OrdinaryCarId(carCounter, properties->GetCarLen());
        // Advances even when no car is found, so a failed slot does not make the next one ask for
        // the same id.
        ++carCounter;
        // Without traffic cars the slots stay empty.
        if (id < 0) continue;
        if (const auto car = pooler->Get(id)) Place(car, slot->transform);
    }
    for (const auto& slot : longCarSlot) {
        const int id = properties->GetRandomLongCarID();
        ++longCarCounter;
        if (id < 0) continue;
        if (const auto car = pooler->Get(id)) Place(car, slot->transform);
    }
}

void GameScenario::ResetGameScenario() {
    if (movementController) {
        // Killed before the mover is sent home, or the running tween would go on to move it away
        // again.
        movementController->forwardTween.Kill();
        movementController->transform->SetLocalPosition(Vec3(0));
        movementController->transform->SetLocalRotation(Quat(1, 0, 0, 0));
        movementController->transform->SetLocalScale(Vec3(1));
    }
    for (const auto& car : allCars) {
        if (car && pooler) pooler->ReturnToPool(car);
    }
    // Emptied so that a second reset cannot return the same cars twice.
    allCars.clear();
    for (const auto& module : explosionModules) {
        if (module) module->ResetModule();
    }
    for (const auto& item : roadCollectables) {
        if (item) item->ResetItem();
    }
}

// The mover's z counts because it can leave the block's own origin as it carries the slots; a
// block without a mover answers with its own z.
float GameScenario::GetMovementObjPosZ() const {
    return movementController ? movementController->transform->Position().z : transform->Position().z;
}

void GameScenario::InnerUpdate() {
    if (movementController) movementController->InnerUpdate();
}

CONTENT_TYPE(GameScenarioPooler);

Handle<GameScenario> GameScenarioPooler::Make(Handle<GameScenario> prefab) {
    if (!prefab) return {};
    return Counted(Instantiate(prefab, Keeper(), engine::WorldPose{Vec3(0), Quat(1, 0, 0, 0)}));
}

// An amount of 0 still leaves an empty queue under each id. When two templates share an id, the
// first takes the queue and the second is skipped.
void GameScenarioPooler::CreatePool(int amount) {
    for (const auto& block : GameScenarioProperties::Instance()->gameScenarios) {
        if (!block || HasKey(block->scenarioID)) continue;
        auto& queue = PoolDictionary[block->scenarioID];
        for (int i = 0; i < amount; ++i) queue.push_back(Make(block));
    }
}

// Looks for the template before touching PoolDictionary, so an unknown id adds no empty queue.
void GameScenarioPooler::AddToPool(int ID) {
    if (const auto made = Make(GameScenarioProperties::Instance()->GetGameScenarioById(ID)))
        PoolDictionary[ID].push_back(made);
}

// Built anew on each call instead of being taken from a queue.
Handle<GameScenario> GameScenarioPooler::GetLevelEndScenario() {
    return Make(GameScenarioProperties::Instance()->gameScenarioEnd);
}

Handle<GameScenario> GameScenarioPooler::GetTutorialScenario() {
    return Make(GameScenarioProperties::Instance()->tutorialGameScenario);
}

void GameScenarioPooler::ReturnToPool(Handle<GameScenario> scenario) {
    if (scenario) ReturnToPool(scenario->scenarioID, scenario);
}

CONTENT_TYPE(TrafficCarPooler);

// Gives none without a model, without a factory, or when the car made carries no TrafficVehicle.
Handle<TrafficVehicle> TrafficCarPooler::Build(Handle<TrafficCarGraphic> model, bool ordinary) {
    if (!model || !RaceCarFactory::instance) return {};
    const auto car = RaceCarFactory::instance->CreateTrafficCar(model->gameObject);
    const auto vehicle = car ? car->vehicle.As<TrafficVehicle>() : Handle<TrafficVehicle>();
    if (!vehicle) return {};
    // A long car is left where the factory put it if there is no poolParent.
    if (ordinary || poolParent) car->transform->SetParent(Keeper());
    return Counted(vehicle);
}

void TrafficCarPooler::CreatePool(int amount) {
    const auto properties = GameScenarioProperties::Instance();
    for (const bool ordinary : {true, false}) {
        for (const auto& model : ordinary ? properties->trafficCars : properties->longTrafficCars) {
            if (!model || HasKey(model->ID)) continue;
            auto& queue = PoolDictionary[model->ID];
            for (int i = 0; i < amount; ++i) {
                if (const auto car = Build(model, ordinary)) queue.push_back(car);
            }
        }
    }
}

// Passes true for long ids too, so a car made on demand goes under the keeper whichever list its
// model is in.
void TrafficCarPooler::AddToPool(int ID) {
    if (const auto car = Build(GameScenarioProperties::Instance()->GetPrefabById(ID), true))
        PoolDictionary[ID].push_back(car);
}

void TrafficCarPooler::ReturnToPool(Handle<TrafficVehicle> car) {
    if (car) ReturnToPool(car->ID, car);
}

}  // namespace tarnline::highway
