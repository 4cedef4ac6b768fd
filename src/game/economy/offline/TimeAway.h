#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

/// What the last save left. A store written before the full time was kept beside the clock has the clock alone.
struct SavedTime {
    SavedClock clock;
    /// Seconds since 1970-01-01 00:00 UTC: the latest time that any save has seen.
    std::optional<int64_t> latest;
};

/// From 0 to `maxOfflineMinutes`. A saved day after today's was in the month before.
float MinutesAway(SavedClock saved, engine::DateTime now);

/// From 0 to `maxOfflineMinutes`, counted in whole minutes of the clock as the saved clock counts them. A now before
/// the latest save earns nothing. Without the full time the saved clock is read against the local clock.
float MinutesAway(const SavedTime& saved, engine::DateTime utcNow, engine::DateTime localNow);

/// The full time that a save leaves: a clock set back never moves it back, so that setting the clock forward again
/// earns no more than the real time that passed.
int64_t LatestSave(std::optional<int64_t> latest, engine::DateTime utcNow);

int64_t SecondsSinceEpoch(engine::DateTime utc);
/// Nothing for a text that is not a whole number of seconds.
std::optional<int64_t> ParseSeconds(std::string_view text);

/// A third of a tick's income for each minute, and the tunings' share on top.
double OfflineReward(float tickIncome, float minutesAway, float tuningFactor);

}  // namespace tarnline
