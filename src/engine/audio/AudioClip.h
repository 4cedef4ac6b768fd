#pragma once

#include "engine/assets/Resources.h"
#include "engine/audio/Wave.h"

namespace engine {

/// The sound in sounds/<path>.wav.
class AudioClip : public Asset {
public:
    explicit AudioClip(Wave wave) : wave(std::move(wave)) {}
    static std::unique_ptr<AudioClip> Load(const std::string& path);

    /// In seconds, at a pitch of 1.
    float Length() const { return static_cast<float>(wave.Seconds()); }

    const Wave wave;
};

}  // namespace engine
