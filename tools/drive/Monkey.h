#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/Driver.h"

namespace tarnline::drive {

/// Plays for that many minutes of game time in bursts of random touches, pauses, restarts and failing services.
/// After each burst a fair player must still be able to finish a race.
nlohmann::ordered_json Monkey(const DriverSetup& setup, double minutes);

}  // namespace tarnline::drive
