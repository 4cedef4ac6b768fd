#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/scene/Service.h"

namespace engine {

/// Keeps the time of every playing sound, and tells the device how each is heard. Game code has no need of it.
class Mixer {
public:
    void Play(const AudioSource& source, Handle<AudioClip> clip);
    void PlayOneShot(const AudioSource& source, Handle<AudioClip> clip, float volumeScale);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    float ClipTime(const AudioSource& source) const;

    /// Plays one frame.
    void Advance();
    /// Silences the device until the next frame.
    void Hush();

    size_t Count() const { return sounds.size(); }

    float volume = 1;
    bool paused = false;
    std::vector<const Transform*> listeners;

private:
    struct Playing {
        /// A source stops its sounds when it is disabled, so it outlives them.
        const AudioSource* source;
        Voice voice;
        bool oneShot = false;
        float volumeScale = 1;
        std::optional<float> lastDistance = {};
    };

    void Tune(Playing& sound) const;
    static void Place(Playing& sound, const Transform& listener);

    std::vector<Playing> sounds;
    std::vector<Voice> audible;
    uint64_t lastId = 0;
};

}  // namespace engine
