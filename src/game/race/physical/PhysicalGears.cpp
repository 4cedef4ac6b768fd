#include "game/race/physical/PhysicalGears.h"

#include "game/core/util/GameUtil.h"

namespace tarnline {

std::vector<Gears> BuildGearBox(int gearCount, float maxSpeed, float torque) {
    // The lower gears share this many km/h, in whole steps. The last one reaches the car's own top speed.
    constexpr int sharedSpeed = 180;
    constexpr float overlap = 0.95f;
    const float climbSeconds = GameUtil::Normalize(torque, 100, 500, 3.5f, 1.5f);

    std::vector<Gears> box;
    for (int gear = 1; gear <= gearCount; ++gear) {
        const float top = gear == gearCount ? maxSpeed : static_cast<float>(sharedSpeed / gearCount * gear);
        box.push_back({top, box.empty() ? 0 : overlap * box.back().maxSpeed, climbSeconds});
    }
    return box;
}

float ShiftTimingSeconds(float rpm, RpmWindow window) {
    constexpr float bestGain = 0.5f;
    constexpr float worstMiss = 1400;
    constexpr Vec2 penalty{0.75f, 3};

    const float miss = std::max(window.min - rpm, rpm - window.max);
    if (miss > 0) return Lerp(penalty.x, penalty.y, miss / worstMiss);
    return -bestGain * InverseLerp(window.min, window.max, rpm);
}

}  // namespace tarnline
