/*
 * Builds a race car in two layers: the mode's car template as the body, and a league's car model
 * hung under it. Spawn makes that pair at the origin, and the create and respawn methods then give
 * the car its type and, where it has them, its figures and its position. The grid spot follows
 * from RaceController's tutorial flag and rival count, so both have to be set before a car is
 * asked for. The spawn event goes out only once the player's car stands where it belongs.
 */
#include "game/highway/flow/RaceCarFactory.h"

#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/garage/customization/car/CustomizationApplier.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/RaceProperties.h"
#include "game/highway/car/Car.h"
#include "game/highway/flow/InGameDataController.h"
#include "game/highway/flow/RaceController.h"

namespace tarnline::highway {
namespace {

constexpr float rollInSeconds = 3;
/// The player's model sits this far back on its template, so that the template's nose is the car's.
constexpr float playerModelZ = -2;
constexpr int gridPlaces = 3;

CarData PlayerData() {
    return InGameDataController::instance ? InGameDataController::instance->playerData : CarData{};
}

}  // namespace

CONTENT_TYPE(CarSpot);
CONTENT_TYPE(RaceCarFactory);

void CarSpot::Describe(Fields& fields) {
    fields("playerStart", playerStart)("playerEnd", playerEnd)("aiSpots", aiSpots);
    fields.Check(playerStart && playerEnd, "needs a start and an end for the player");
}

void RaceCarFactory::Describe(Fields& fields) {
    fields("spots", spots)("tutorialSpot", tutorialSpot);
}

void RaceCarFactory::Awake() {
    if (!instance) instance = this;
}

void RaceCarFactory::OnDestroy() {
    // A second factory that is destroyed leaves the registered one in place.
    if (instance.Get() == this) instance = {};
}

// One rival gives index 0 and three give index 2. No rivals give -1, so callers check the range
// before they index `spots`.
int RaceCarFactory::CurrentSpotID() const {
    return RaceController::instance ? RaceController::instance->aiCount - 1 : 0;
}

Handle<CarSpot> RaceCarFactory::PlayerSpot() const {
    // Comes before the lookup by rivals, because a tutorial race still has a rival count that
    // could pick a spot from the list.
    if (RaceController::TutorialRace()) return tutorialSpot;
    const int id = CurrentSpotID();
    return id >= 0 && id < std::ssize(spots) ? spots[id] : nullptr;
}

// `type` only chooses the looks and the model's offset here. The car comes back without its type
// or figures, which the caller has to set.
Handle<Car> RaceCarFactory::Spawn(Handle<GameObject> referenceGraphic, CarType type, Vec3 spawnPos) {
    const auto properties = RaceProperties::Instance();
    const auto body = Instantiate(properties->carTemplateObject, spawnPos, Quat(1, 0, 0, 0));
    Handle<Car> car = body->GetComponent<Car>();
    if (!car) car = body->AddComponent<Car>();

    const auto model = Instantiate(referenceGraphic, spawnPos, Quat(1, 0, 0, 0));
    // Clearing the local pose makes the offsets below count from the template's origin, whatever
    // pose the model's own root had.
    model->transform->SetParent(body->transform, Keep::LocalPose);
    model->transform->SetLocalPosition(Vec3(0));
    model->transform->SetLocalRotation(Quat(1, 0, 0, 0));
    model->transform->SetLocalScale(Vec3(1));
    // The template carries the car's colliders.
    for (const auto& collider : model->GetComponentsInChildren<Collider>(Search::IncludeInactive)) Destroy(collider);
    // Only the player's car wears the player's looks, and only in the game; any other keeps its model's own paint.
    if (!CustomizationManager::Instance || type != CarType::PLAYER) {
        for (const auto& looks : model->GetComponentsInChildren<CustomizationApplier>(Search::IncludeInactive))
            Destroy(looks);
    }

    // The car has to know its model before the switch asks it for its height.
    car->InitializeCar(model);
    const auto slot = model->transform;
    switch (type) {
        case CarType::PLAYER:
        case CarType::POLICE: {
            // A model without wheels to measure sits on the slot.
            Vec3 position = slot->LocalPosition() + Vec3(0, car->GetCarHeight(), 0);
            // Replaces z while x and y are kept: with the slot at 0 and a height of 0.4, the model
            // ends at (0, 0.4, -2).
            position.z = playerModelZ;
            slot->SetLocalPosition(position);
            break;
        }
        case CarType::AI: slot->SetLocalPosition(slot->LocalPosition() + properties->graphicTemplateAIOffset); break;
        case CarType::TRAFFIC:
            slot->SetLocalPosition(slot->LocalPosition() + properties->graphicTemplateTrafficOffset);
            break;
    }
    return car;
}

Handle<Car> RaceCarFactory::CreateRacePlayerCar(Handle<GameObject> reference) {
    const Handle<Car> car = Spawn(reference, CarType::PLAYER, Vec3(0));
    car->InitializeCarType(CarType::PLAYER);
    car->SetupCarProperties(PlayerData());
    // Without a spot the car stays at the origin, and PlayerFirstMove does nothing either.
    if (const auto spot = PlayerSpot()) car->transform->SetPosition(spot->playerStart->Position());
    RaceEventManager::PlayerSpawn(car->transform, false);
    PlayerFirstMove(car);
    // The controls stay off until RaceController turns them on, shortly after the race starts.
    car->SetInputActivity(false);
    return car;
}

void RaceCarFactory::PlayerFirstMove(Handle<Car> spawned) {
    const auto spot = PlayerSpot();
    if (!spot) return;
    // The move and the wheels share one duration and one ease, so the wheels speed up and slow
    // down with the car.
    tween::Move(spawned->transform, spot->playerEnd->Position(), rollInSeconds).SetEase(Ease::InOutSine);
    spawned->RotateWheels(rollInSeconds, Ease::InOutSine);
}

Handle<Car> RaceCarFactory::CreateRaceAICar(Handle<GameObject> reference) {
    const Handle<Car> car = Spawn(reference, CarType::AI, Vec3(0));
    // Rivals are numbered as they are built: the number picks the rival's marker, start boost and strength.
    car->indicatorID = currentAICount;
    car->InitializeCarType(CarType::AI);
    if (InGameDataController::instance) car->SetupCarProperties(InGameDataController::instance->aiData);
    car->InitializeDifficultyCurve();
    const int spotId = CurrentSpotID();
    if (spotId >= 0 && spotId < std::ssize(spots) && !spots[spotId]->aiSpots.empty()) {
        const auto& places = spots[spotId]->aiSpots;
        // Rivals 0, 1 and 2 take places 0, 1 and 2, and rival 3 starts again at 0. The second
        // remainder covers a shorter list: with two places, rival 2 gets 2 % 3 % 2 = 0.
        const auto& place = places[currentAICount % gridPlaces % places.size()];
        car->transform->SetPosition(place->Position());
    }
    // Counted last, since the rival's number and its place both use the value from before.
    ++currentAICount;
    return car;
}

// Traffic gets no figures and no position, so the caller has to move it from the origin.
Handle<Car> RaceCarFactory::CreateTrafficCar(Handle<GameObject> reference) {
    const Handle<Car> car = Spawn(reference, CarType::TRAFFIC, Vec3(0));
    car->InitializeCarType(CarType::TRAFFIC);
    return car;
}

// Unlike the first spawn, the car goes straight to `position`, without the roll to the line and
// without its controls being turned off.
Handle<Car> RaceCarFactory::RespawnPlayerCar(Handle<GameObject> reference, Vec3 position) {
    const Handle<Car> car = Spawn(reference, CarType::PLAYER, Vec3(0));
    car->InitializeCarType(CarType::PLAYER);
    car->SetupCarProperties(PlayerData());
    car->transform->SetPosition(position);
    RaceEventManager::PlayerSpawn(car->transform, true);
    return car;
}

}  // namespace tarnline::highway
