#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/Driver.h"

namespace tarnline::drive {

/// Times the start, the garage, a race and the bare engine; docs/journeys.md explains the figures.
nlohmann::ordered_json Bench(const DriverSetup& setup);

}  // namespace tarnline::drive
