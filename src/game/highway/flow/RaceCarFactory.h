#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/highway/RaceTypes.h"

namespace tarnline::highway {

class Car;

/// Where the player's car starts, the line that it rolls to, and the rivals' places on the grid.
class CarSpot : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<Transform> playerStart;
    Handle<Transform> playerEnd;
    std::vector<Handle<Transform>> aiSpots;
};

/// Builds a race car from a car model.
class VehicleFactory : public Component {
public:
    virtual Handle<Car> CreateTrafficCar(Handle<GameObject> reference) = 0;
    virtual Handle<Car> CreateRaceAICar(Handle<GameObject> reference) = 0;
    virtual Handle<Car> CreateRacePlayerCar(Handle<GameObject> reference) = 0;
    virtual Handle<Car> RespawnPlayerCar(Handle<GameObject> reference, Vec3 position) = 0;
};

/// Builds the race's cars on the mode's car template around a league's car model, and puts them on the grid.
class RaceCarFactory : public VehicleFactory {
public:
    /// The first one to wake, until it is destroyed.
    static inline Handle<RaceCarFactory> instance;

    void Describe(Fields& fields) override;

    Handle<Car> CreateTrafficCar(Handle<GameObject> reference) override;
    Handle<Car> CreateRaceAICar(Handle<GameObject> reference) override;
    Handle<Car> CreateRacePlayerCar(Handle<GameObject> reference) override;
    Handle<Car> RespawnPlayerCar(Handle<GameObject> reference, Vec3 position) override;

    Handle<Car> Spawn(Handle<GameObject> referenceGraphic, CarType type, Vec3 spawnPos);
    void PlayerFirstMove(Handle<Car> spawned);
    /// The spot for the race's number of rivals.
    int CurrentSpotID() const;
    Handle<CarSpot> PlayerSpot() const;

    int currentAICount = 0;
    /// By the number of rivals, less one.
    std::vector<Handle<CarSpot>> spots;
    Handle<CarSpot> tutorialSpot;

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tarnline::highway
