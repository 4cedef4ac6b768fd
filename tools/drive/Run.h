#pragma once

#include <filesystem>
#include <span>

#include <nlohmann/json_fwd.hpp>

#include "drive/Driver.h"

namespace tarnline::drive {

/// Plays each journey on a phone of its own. Gives the numbers `passed` and `failed`.
nlohmann::ordered_json RunJourneys(const DriverSetup& setup, std::span<const std::filesystem::path> files);

}  // namespace tarnline::drive
