#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/Driver.h"

namespace tarnline::drive {

/// Plays as a player would, and notes every commit of the store in the ledger first, if it is given one. With no
/// minutes of game time to stop at, it ends only when it fails, or when it is killed, which is what it is for.
nlohmann::ordered_json Spree(const DriverSetup& setup, const std::filesystem::path& ledger, double minutes);

/// Has a spree play in a process of its own on one data folder, and kills it at that many random moments. After each
/// kill the store must hold a state that the game committed whole, every commit must have kept a purchase whole, and
/// the next spree must start.
nlohmann::ordered_json Endure(const DriverSetup& setup, int kills, double longestLifeSeconds);

}  // namespace tarnline::drive
