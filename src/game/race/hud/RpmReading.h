#pragma once

#include <optional>

#include "game/race/car/DragFeedback.h"

namespace tarnline {

inline constexpr float milesPerKilometre = 0.621f;

/// What the tachometer makes of an engine speed. What is empty stays as it was.
struct RpmReading {
    bool green = false;
    std::optional<bool> red;
    std::optional<DragFeedback> grade;
    /// In the middle fifth of the window.
    bool centred = false;

    bool operator==(const RpmReading&) const = default;
};

/// Against the window from `min` to `max`. Below the launch window the grade tells how far below; below a shift window
/// it only says to get ready.
RpmReading ReadRpm(float rpm, float min, float max, bool launchWindow);

}  // namespace tarnline
