/*
 * Evaluates values and colours over time from lists of keys. Both types sort their keys by time
 * when built, and Curve sorts or inserts again on each edit, because Evaluate finds the
 * surrounding pair by binary search. Times outside the keys are answered before that search.
 */
#include "engine/math/Curve.h"

#include <algorithm>

#include "engine/math/Math.h"

namespace engine {

Curve::Curve(std::vector<Keyframe> unsorted) : keys(std::move(unsorted)) {
    // The sort is stable, so keys that share a time keep the order they were given in, which makes
    // a sudden jump possible.
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
}

Curve Curve::Linear(std::vector<Keyframe> keys) {
    Curve curve(std::move(keys));
    for (size_t i = 1; i < curve.keys.size(); ++i) {
        Keyframe& from = curve.keys[i - 1];
        Keyframe& to = curve.keys[i];
        // Two keys at one time have no slope between them, and the 0 avoids a division by zero.
        from.outTangent = to.inTangent = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here and never reaches the search.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The two returns above leave a time strictly inside the keys, so `to` is neither the first
    // key nor the end, and `span` is above 0.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    const auto from = to - 1;
    const float span = to->time - from->time;
    const float rise = to->value - from->value;
    const float t = (time - from->time) / span;

    // The straight line, plus the bulge that the tangents give it. An endless tangent gives none.
    const float bulge = t * (1 - t) * ((1 - t) * (from->outTangent * span - rise) - t * (to->inTangent * span - rise));
    return from->value + rise * t + (std::isfinite(bulge) ? bulge : 0);
}

void Curve::AddKey(Keyframe key) {
    // Goes in behind any keys of the same time, as the stable sort would place it.
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Keyframe::time), key);
}

void Curve::MoveKey(size_t index, Keyframe key) {
    keys.at(index) = key;
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
}

Gradient::Gradient(std::vector<Stop> unsorted) : stops(std::move(unsorted)) {
    std::ranges::stable_sort(stops, {}, &Stop::time);
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return Color::white;
    if (!(time > stops.front().time)) return stops.front().color;
    if (time >= stops.back().time) return stops.back().color;

    const auto to = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    const auto from = to - 1;
    return Lerp(from->color, to->color, InverseLerp(from->time, to->time, time));
}

}  // namespace engine
