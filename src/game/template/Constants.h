#pragma once

#include <array>

namespace tarnline::runner::Constants::Common {

/// Half of the width that the runner may use.
inline constexpr float runnerBounds = 2.5f;
/// Where, from side to side, a thrown item may land.
inline constexpr std::array<float, 2> GroundBounds{-3, 3};

}  // namespace tarnline::runner::Constants::Common
