#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/Driver.h"

namespace tarnline::drive {

/// Has a fair player race that many times in one run, and samples the resident memory and the engine's census after
/// each race. Both must level off: past the first `settleRaces`, no later race may hold more than race `settleRaces`
/// did, give or take a small margin.
nlohmann::ordered_json Soak(const DriverSetup& setup, int races);

}  // namespace tarnline::drive
