#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/Wave.h"

namespace engine {

/// One sound as it is to be heard during one frame.
struct Voice {
    /// The filters are shelves, whose gains hold beyond these frequencies.
    static constexpr float bassHertz = 250;
    static constexpr float trebleHertz = 5000;

    /// The same in every frame of one playing.
    uint64_t id = 0;
    /// Lasts as long as the engine.
    const Wave* wave = nullptr;
    /// Where in the wave the frame begins.
    double seconds = 0;
    bool loop = false;
    float gain = 1;
    float pitch = 1;
    /// From -1, left, to 1, right.
    float pan = 0;
    float bassGain = 1;
    float trebleGain = 1;
};

/// Makes voices heard. `Provide` one to the engine, or it plays silently. A device serves one run of the engine.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Called once a frame with all that sounds now. A voice that is no longer listed falls silent.
    virtual void Play(std::span<const Voice> voices) = 0;
};

/// The system's sound card; null when there is none.
std::shared_ptr<AudioDevice> OpenSoundCard();

/// Renders each frame's sound into memory in place of a sound card, through the same mixing.
class Recorder : public AudioDevice {
public:
    /// Throws when the system's OpenAL has no loopback device.
    static std::shared_ptr<Recorder> Open();

    /// In stereo, all that has been heard since the last call.
    virtual Wave Take() = 0;
};

}  // namespace engine
