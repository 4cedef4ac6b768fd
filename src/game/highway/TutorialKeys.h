#pragma once

#include <string_view>

namespace tarnline::highway {

// Stored ints of the highway's first-race lessons: anything but 0 once the lesson is done. Never change them.

/// The swipe lesson. The drag race's opponent screen reads it too: the first highway race is the tutorial until then.
inline constexpr std::string_view swipeTutorialKey = "WYHmnkfdyiRshVic";
inline constexpr std::string_view overtakeTutorialKey = "QBTutorialKeyOvr";
inline constexpr std::string_view doubleTapTutorialKey = "QBTutorialKeyDbl";

}  // namespace tarnline::highway
