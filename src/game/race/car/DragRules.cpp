#include "game/race/car/DragRules.h"

namespace tarnline {

int PenaltyGrade(float rpm, RpmWindow window, float bandBelow, float bandAbove) {
    if (window.Contains(rpm)) return 0;
    const bool near = rpm > window.max ? rpm < window.max + bandAbove : rpm > window.min - bandBelow;
    return near ? 1 : 2;
}

DragFeedback ShownGrade(float rpm, RpmWindow window) {
    if (window.Contains(rpm)) return DragFeedback::GREEN;
    if (rpm > window.max) return rpm < window.max + shownNearBand ? DragFeedback::RED2 : DragFeedback::GREY2;
    if (rpm < window.min) return rpm > window.min - shownNearBand ? DragFeedback::RED1 : DragFeedback::GREY1;
    return DragFeedback::NONE;
}

float ClimbSeconds(float gearSeconds, float fromRpm, float topRpm, float spanRpm) {
    return gearSeconds * (1 - InverseLerp(0, spanRpm, fromRpm)) * topRpm / spanRpm;
}

// Straight between the keys, the first segment of a curve that starts from 0 too: slopes taken from the raised first
// value would bend it, and the car's speed would dip and then overshoot in the gear.
Curve SetCurveLinear(const Curve& curve, float multiplierVal, float toAdd, bool first) {
    std::vector<Keyframe> keys = curve.Keys();
    for (Keyframe& key : keys) key = {key.time, key.value * multiplierVal + toAdd};
    if (first && !keys.empty()) keys.front().value = 0;
    return Curve::Linear(std::move(keys));
}

Curve Inverted(const Curve& curve) {
    std::vector<Keyframe> keys = curve.Keys();
    for (Keyframe& key : keys) key = {key.value, key.time};
    return Curve::Linear(std::move(keys));
}

}  // namespace tarnline
