#pragma once

#include <string>

#include "game/Prelude.h"
#include "game/highway/RaceTypes.h"

namespace tarnline::highway {

class Vehicle;

/// The stretch across the road that one car covers.
struct DangerousBounds {
    float minX = 0;
    float maxX = 0;

    /// Whether a car of the race's width at `x` would touch this stretch on either side.
    bool IsInside(float x) const;
    /// "[-1.2,1.0]"
    std::string ToString() const;
};

/// Marks a highway car for the rivals' eyes: its kind, its vehicle and its four side markers.
class AITarget : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(CarType type, Handle<Vehicle> carVehicle);

    /// From the lower to the higher of the side markers' x, whichever way they were placed.
    DangerousBounds GetBounds() const;
    /// Whether either side of `rider` lies across this car's width.
    bool IsInside(const AITarget& rider) const;
    /// The lane of the race whose centre is nearest to this car.
    int GetLineID() const;
    float GetSpeed() const;
    /// How far `front` is ahead of this car's rear.
    float GetDistance(Handle<Transform> front) const;

    CarType carType = CarType::TRAFFIC;
    Handle<Vehicle> vehicle;
    Handle<Transform> carRear;
    Handle<Transform> carFront;
    Handle<Transform> carLeft;
    Handle<Transform> carRight;
};

}  // namespace tarnline::highway
