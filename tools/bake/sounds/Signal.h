#pragma once

#include <cmath>
#include <vector>

namespace bake {

inline constexpr float sampleRate = 44100;

/// Mono sound, at any level until the mix is scaled.
using Signal = std::vector<float>;

inline size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

inline float SecondsAt(size_t sample) {
    return static_cast<float>(sample) / sampleRate;
}

}  // namespace bake
