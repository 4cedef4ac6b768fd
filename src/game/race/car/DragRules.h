#pragma once

#include "game/Prelude.h"
#include "game/race/car/DragFeedback.h"

namespace tarnline {

/// The engine speeds of a perfect launch or shift. The bounds themselves are outside.
struct RpmWindow {
    float min = 0;
    float max = 0;

    bool Contains(float rpm) const { return min < rpm && rpm < max; }
    float Middle() const { return (min + max) * 0.5f; }
};

/// How far outside its window a miss still costs only one step. It is kinder than the grade that is shown.
inline constexpr float penaltyNearBand = 300;
inline constexpr float shownNearBand = 200;

/// 0 inside the window, 1 for a near miss, 2 beyond. A speed exactly on a bound is a near miss.
int PenaltyGrade(float rpm, RpmWindow window, float bandBelow = penaltyNearBand, float bandAbove = penaltyNearBand);

DragFeedback ShownGrade(float rpm, RpmWindow window);

/// The seconds from `fromRpm` to `topRpm`, in a gear that takes `gearSeconds` for all of `spanRpm`.
float ClimbSeconds(float gearSeconds, float fromRpm, float topRpm, float spanRpm);

/// The keys of `curve`, scaled, raised and joined by straight lines. With `first`, it still starts from 0.
Curve SetCurveLinear(const Curve& curve, float multiplierVal, float toAdd, bool first);

/// For a curve that rises in straight lines.
Curve Inverted(const Curve& curve);

}  // namespace tarnline
