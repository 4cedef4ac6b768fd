/*
 * Holds the payout arithmetic of the result screens.
 */
#include "game/screens/results/Payouts.h"

#include "game/Prelude.h"

namespace tarnline {
namespace {

struct Zone {
    float from;
    float below;
    int multiplier;
};
constexpr Zone richZones[] = {{-15, 30, 3}, {-60, -15, 4}, {-90, -60, 5}};

constexpr double failShare = 0.25;

}  // namespace

int MultiplierAt(float degrees) {
    // Brings 0 to 360 to a signed angle: 330 becomes -30 and pays x4. A zone includes its lower
    // edge, so -15 pays x3.
    const float angle = degrees > 180 ? degrees - 360 : degrees;
    for (const Zone& zone : richZones) {
        if (angle >= zone.from && angle < zone.below) return zone.multiplier;
    }
    return lowestMultiplier;
}

double FailReward(double income) {
    return SaturatingCast(income * failShare);
}

}  // namespace tarnline
