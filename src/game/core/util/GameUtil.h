#pragma once

#include "game/Prelude.h"

namespace tarnline {

struct GameUtil {
    /// An active copy at that pose in the world. Empty for an empty template.
    static Handle<GameObject> Spawn(Handle<GameObject> original, Vec3 position, Quat rotation);

    /// The clamped linear map from `min`..`max` onto `newMin`..`newMax`.
    static float Normalize(float value, float min, float max, float newMin, float newMax);
    /// Onto 0..1, not clamped.
    static float Normalize(float value, float min, float max);

    static bool GetBool(int i) { return i != 0; }
    static float EaseInCubic(float x) { return x * x * x; }

    /// "999", "1.2K"
    static std::string DigitCurrency(int value);
    /// "ST", "ND" and "RD" for the first three places, and "TH" for all others.
    static std::string_view GetPossix(int order);
    /// "26:03:04"
    static std::string GetTime(const TimeSpan& span);
};

}  // namespace tarnline
