#pragma once

#include <vector>

#include "game/race/car/DragRules.h"

namespace tarnline {

/// One gear of the physical model.
struct Gears {
    // In km/h.
    float maxSpeed = 0;
    float minSpeed = 0;
    /// The seconds of the engine's climb.
    float maxRatio = 0;

    void SetGear(float ratio, float speed, float minspeed) { *this = {speed, minspeed, ratio}; }
    void SetGears() { *this = {}; }
};

/// Empty for no gears.
std::vector<Gears> BuildGearBox(int gearCount, float maxSpeed, float torque);

/// What a shift at `rpm` adds to the next climb. Inside the window it is a gain, and the later the more.
float ShiftTimingSeconds(float rpm, RpmWindow window);

}  // namespace tarnline
