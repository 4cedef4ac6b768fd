/*
 * Holds a car's gears as curves from rpm to speed, and checks at load what the race relies on:
 * gear curves that can be inverted, a brake curve of two keys, and a shift window for each gear.
 */
#include "game/race/car/GearSystem.h"

#include "game/race/car/GearProperties.h"

namespace tarnline {
namespace {

bool Rises(const CarGear& gear) {
    const auto& keys = gear.gearCurve.Keys();
    // Equal speeds count as a failure too. A shift inverts the curve, and 20 km/h at two engine
    // speeds would have no single answer.
    return keys.size() >= 2 && std::ranges::adjacent_find(keys, std::greater_equal(), &Keyframe::value) == keys.end();
}

}  // namespace

CONTENT_TYPE(GearSystem);

void CarGear::Setup(float minRpm, float maxRpm, bool firstGear) {
    // The first gear's line starts at 0 rpm, because the launch climbs from there.
    gearCurve = Curve::Linear({{firstGear ? 0 : minRpm, minSpeed}, {maxRpm, maxSpeed}});
}

void CarGear::Describe(Fields& fields) {
    fields("gearName", gearName)("gearCurve", gearCurve)("time", time)("minSpeed", minSpeed)("maxSpeed", maxSpeed);
}

void GearSystem::Describe(Fields& fields) {
    fields("minRPM", minRPM)("maxRPM", maxRPM)("gearNeedleTime", gearNeedleTime)("gearThreshold", gearThreshold);
    fields("gears", gears)("brakeGear", brakeGear);
    fields.Check(maxRPM > 0, "maxRPM must be above 0");
    fields.Check(!gears.empty() && std::ranges::all_of(gears, Rises), "needs gears, each with a curve that rises");
    fields.Check(brakeGear.gearCurve.Keys().size() == 2, "the brake's curve needs two keys");
    fields.Check(gears.empty() || gears.size() <= GearProperties::Instance()->easyPerfectShiftBoundaries.size(),
                 "GearProperties needs a shift window for each of these gears");
}

std::vector<int> GearSystem::PossibleGears(float curSpeed) const {
    std::vector<int> possible;
    for (size_t i = 0; i < gears.size(); ++i) {
        // Both ends count, so 45 km/h fits a gear of 20 to 45 and one of 45 to 70.
        if (gears[i].minSpeed <= curSpeed && curSpeed <= gears[i].maxSpeed) possible.push_back(static_cast<int>(i));
    }
    return possible;
}

void GearSystem::SetBrakeSpeed(float speedValue) {
    const auto& keys = brakeGear.gearCurve.Keys();
    // Moves the speed of the upper key alone, and needs the two keys that `Describe` checks for.
    brakeGear.gearCurve = Curve::Linear({keys[0], {keys[1].time, speedValue}});
}

}  // namespace tarnline
