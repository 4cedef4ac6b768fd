#pragma once

#include "engine/platform/DateTime.h"

namespace tarnline {

/// The car earns for no longer than this.
inline constexpr float maxOfflineMinutes = 180;

/// The device's clock as it is saved: with no month and no year.
struct SavedClock {
    float day = 0;
    float hour = 0;
    float minute = 0;
};

/// From 0 to `maxOfflineMinutes`. A saved day after today's was in the month before.
float MinutesAway(SavedClock saved, engine::DateTime now);

/// A third of a tick's income for each minute, and the tunings' share on top.
double OfflineReward(float tickIncome, float minutesAway, float tuningFactor);

}  // namespace tarnline
