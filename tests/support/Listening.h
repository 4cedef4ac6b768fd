#pragma once

#include <cmath>
#include <complex>
#include <numbers>

#include "engine/audio/Wave.h"

namespace engine {

/// The amplitude, from 0 to 1, of one frequency in one channel of a stretch of the wave.
inline double AmplitudeAt(const Wave& wave, double hertz, int channel = 0, double from = 0, double to = 1e3) {
    const long first = std::lround(from * wave.rate);
    const long end = std::lround(std::min(to, wave.Seconds()) * wave.rate);
    std::complex<double> sum;
    for (long i = first; i < end; ++i) {
        const double angle = 2 * std::numbers::pi * hertz * static_cast<double>(i) / wave.rate;
        sum += std::polar(1.0, angle) * static_cast<double>(wave.samples[i * wave.channels + channel]);
    }
    return 2 * std::abs(sum) / static_cast<double>(end - first) / INT16_MAX;
}

/// The largest difference between neighbouring samples of a channel, from 0 to 2. A click is a large one.
inline double LargestStep(const Wave& wave) {
    int largest = 0;
    for (size_t i = wave.channels; i < wave.samples.size(); ++i) {
        largest = std::max(largest, std::abs(wave.samples[i] - wave.samples[i - wave.channels]));
    }
    return static_cast<double>(largest) / INT16_MAX;
}

}  // namespace engine
