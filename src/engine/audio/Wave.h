#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Sound as 16-bit samples, with the channels interleaved.
struct Wave {
    int rate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
};

/// The nearest sample to a level from -1 to 1. Beyond those it clips.
int16_t ToSample(float level);

/// Reads a WAV file of 16-bit PCM, mono or stereo. Anything else throws a `ContentError` that starts with `fileName`.
Wave DecodeWav(std::string_view bytes, const std::string& fileName);
std::string EncodeWav(const Wave& wave);

}  // namespace engine
