#pragma once

namespace tarnline {

/// Which way a flying coin's path bows: not at all, always to one side, or to each side in turn.
enum class UIDiamondAnimationType { LINEAR, STATIC_L, STATIC_R, DYNAMIC_LR };

}  // namespace tarnline
