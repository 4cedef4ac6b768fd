#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/Driver.h"

namespace tarnline::drive {

/// Has a fair player race that many times in one run, and samples the resident memory, the engine's census and the
/// league after each race. Both must level off. A league's first visit loads its garage, car and scenery, whose
/// templates are kept for the run, so a race is judged against the later of race 20 and the fifth race after the last
/// first visit to a league: it may hold no more than that race did, give or take 8 MB of memory and 5% (at least 8) of
/// each count. Going back to a league already raced in loads nothing new, and is judged as any other race.
nlohmann::ordered_json Soak(const DriverSetup& setup, int races);

}  // namespace tarnline::drive
