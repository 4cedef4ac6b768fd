#pragma once

#include <string>

#include "drive/Journey.h"
#include "engine/assets/Files.h"

namespace tarnline::drive {

/// Plays a few lines of a journey on a running driver, with `include` reading from the journeys' own folder. Unlike a
/// journey from a file, it leaves the game running for the test to look at.
inline void Play(Driver& driver, const std::string& steps) {
    Journey(steps, engine::Files::BesideProgram().parent_path() / TARNLINE_JOURNEYS).Play(driver);
}

}  // namespace tarnline::drive
