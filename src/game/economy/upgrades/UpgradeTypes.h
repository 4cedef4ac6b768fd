#pragma once

namespace tarnline {

/// What the player can buy, level by level.
enum class UpgradeTypes { Power, Income, Stamina };

}  // namespace tarnline
