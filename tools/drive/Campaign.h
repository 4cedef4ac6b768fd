#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "drive/Driver.h"

namespace tarnline::drive {

/// Has a fair player reach the goal of each main league, or of the first so many, and tells how long that took.
nlohmann::ordered_json Campaign(const DriverSetup& setup, std::optional<int> leagueCount);

}  // namespace tarnline::drive
