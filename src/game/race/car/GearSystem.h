#pragma once

#include "game/Prelude.h"

namespace tarnline {

struct CarGear {
    std::string gearName;
    /// Km/h over rpm.
    Curve gearCurve = Curve::Linear({{3500, 20}, {8000, 45}});
    /// The seconds that the engine would take in this gear from 0 to the gear box's `maxRPM`.
    float time = 0;
    float minSpeed = 20;
    float maxSpeed = 45;

    /// Makes the curve a straight line over the gear's range of speeds.
    void Setup(float minRpm, float maxRpm, bool firstGear);
    void Describe(Fields& fields);
};

/// One car's gear box.
class GearSystem : public Asset {
public:
    void Describe(Fields& fields) override;

    const Curve& GetCurveByGearId(int gear) const { return gears.at(static_cast<size_t>(gear)).gearCurve; }
    float GetSpeedByRpm(int gear, float rpm) const { return GetCurveByGearId(gear).Evaluate(rpm); }
    /// Lowest first.
    std::vector<int> PossibleGears(float curSpeed) const;
    /// Holds for every car that shares this gear box.
    void SetBrakeSpeed(float speedValue);

    /// The launch cannot end below it.
    float minRPM = 0;
    /// The span that the gears' times refer to, and the top of the tachometer.
    float maxRPM = 0;
    /// The seconds that the engine falls after a shift, and the further seconds until the next one is allowed.
    float gearNeedleTime = 0;
    float gearThreshold = 0;
    std::vector<CarGear> gears;
    CarGear brakeGear;
};

}  // namespace tarnline
