#pragma once

#include <string_view>

namespace tarnline::highway {

/// Stored int: 1 once the highway's swipe lesson is done. Never change it.
inline constexpr std::string_view swipeTutorialKey = "WYHmnkfdyiRshVic";

}  // namespace tarnline::highway
