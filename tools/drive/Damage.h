#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "drive/Driver.h"
#include "engine/storage/Store.h"

namespace tarnline::drive {

/// Plays a store full, and then starts the game on copies of it with one thing wrong at a time: each key emptied,
/// garbled, set out of range and given the wrong type; the file cut short and garbled; the folder read-only or full.
/// Each time the game must play, or refuse with a clear word, and never crash, hang or destroy what it could not read.
/// A quick sweep gives each key one of its damages, in turn.
nlohmann::ordered_json Damage(const DriverSetup& setup, bool quick);

/// How the game took a damaged store file, judged from its folder after play: empty when it set the file aside
/// untouched, or read it whole and played on with every key of `played` (less those that play deletes of itself); else
/// what went wrong. `readsWhole` tells whether the damaged bytes read as exactly `played`.
std::string SetAsideOrRead(const std::filesystem::path& folder, const std::string& damaged, bool readsWhole,
                           const engine::StoredValues& played);

}  // namespace tarnline::drive
