#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "drive/AdvancedSave.h"
#include "drive/Driver.h"

namespace tarnline::drive {

struct MonkeySetup {
    DriverSetup driver;
    /// Of game time.
    double minutes = 0;
    /// By the seed when none is chosen: odd seeds begin far up the ladder.
    std::optional<StartSave> start;
    /// Where the advanced save is kept between runs, and built by the first that needs it.
    std::filesystem::path saves;
};

/// Plays for that many minutes of game time in bursts of random touches, taps while a scene or a screen changes,
/// adverts watched or cut short, pauses, restarts and failing services, in a random group of each A/B test. After each
/// burst a fair player must still be able to finish a race. Reports every fault that it finds, and goes on after each.
nlohmann::ordered_json Monkey(const MonkeySetup& setup);

}  // namespace tarnline::drive
