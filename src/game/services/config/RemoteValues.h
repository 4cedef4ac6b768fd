#pragma once

// How the texts of the remote configuration are read. They come from outside, so any text is possible.

#include <optional>
#include <string_view>

#include "game/services/config/ABGroups.h"

namespace tarnline {

/// Part by part, as integers; a missing part is 0. False when either is not a version. Joining the parts into one
/// number instead would call 2.0 older than 1.10.
bool IsVersionBelow(std::string_view version, std::string_view minimum);

/// A member's name or its number. Empty for anything else.
std::optional<ABGroups> ParseGroup(std::string_view text);

constexpr int noExperiment = -1;
/// 0 for an absent value, and `noExperiment` for one that is no number or fits no integer.
int ParseExperimentIndex(std::string_view text);

}  // namespace tarnline
