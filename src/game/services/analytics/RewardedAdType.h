#pragma once

namespace tarnline {

/// Where a rewarded advert was asked for.
enum class RewardedAdType { BONUS, TIMER, UPGRADE, WIN, PUNCH, FREE };

}  // namespace tarnline
