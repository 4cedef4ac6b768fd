#pragma once

namespace tarnline {

/// The player runs along a path, or walks freely.
enum class GameMode { RUNNER, IDLE };

}  // namespace tarnline
