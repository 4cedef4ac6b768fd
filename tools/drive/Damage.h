#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/Driver.h"

namespace tarnline::drive {

/// Plays a store full, and then starts the game on copies of it with one thing wrong at a time: each key emptied,
/// garbled, set out of range and given the wrong type; the file cut short and garbled; the folder read-only or full.
/// Each time the game must play, or refuse with a clear word, and never crash, hang or destroy what it could not read.
/// A quick sweep gives each key one of its damages, in turn.
nlohmann::ordered_json Damage(const DriverSetup& setup, bool quick);

}  // namespace tarnline::drive
