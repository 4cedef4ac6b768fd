#pragma once

namespace tarnline {

/// What a gate does to the count.
enum class GateReward { ADD, MULTIPLY };

}  // namespace tarnline
