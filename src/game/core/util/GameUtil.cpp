/*
 * Stateless helpers that spawn copies, map ranges and write amounts, places and times as text.
 */
#include "game/core/util/GameUtil.h"

#include "engine/platform/DateTime.h"
#include "game/core/text/NumberText.h"

namespace tarnline {

Handle<GameObject> GameUtil::Spawn(Handle<GameObject> original, Vec3 position, Quat rotation) {
    const Handle<GameObject> copy = original ? Instantiate(original, position, rotation) : nullptr;
    if (copy) copy->SetActive(true);
    return copy;
}

float GameUtil::Normalize(float value, float min, float max, float newMin, float newMax) {
    // These returns also keep an empty range away from the division below, as a number is then at
    // or beyond one of the ends. Within the range, 15 in 10..20 onto 0..4 gives 2.
    if (value <= min) return newMin;
    if (value >= max) return newMax;
    return newMin + (newMax - newMin) * Normalize(value, min, max);
}

// `max` must differ from `min`, since their distance is the divisor.
float GameUtil::Normalize(float value, float min, float max) {
    // By way of percent. Race times depend on this very rounding.
    return (value - min) / ((max - min) / 100) / 100;
}

std::string GameUtil::DigitCurrency(int value) {
    // This rounds and does not cut: 1250 gives "1.3K" and 1999 gives "2.0K".
    return value < 1000 ? std::to_string(value) : FormatPattern(static_cast<float>(value) / 1000, "F1") + "K";
}

std::string_view GameUtil::GetPossix(int order) {
    switch (order) {
        case 1: return "ST";
        case 2: return "ND";
        case 3: return "RD";
        default: return "TH";
    }
}

std::string GameUtil::GetTime(const TimeSpan& span) {
    const auto padded = [](int part) { return fmt::format("{}{}", part <= 9 ? "0" : "", part); };
    // Days are folded into the hours, so one day and two hours start with "26".
    return fmt::format("{}:{}:{}", padded(span.Hours() + 24 * span.Days()), padded(span.Minutes()),
                       padded(span.Seconds()));
}

}  // namespace tarnline
