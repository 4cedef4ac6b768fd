/*
 * Forwards the run-wide volume and pause to the shared Mixer, and keeps its list of listener
 * transforms in step with which listeners are enabled, the newest at the back.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixer.h"

namespace engine {

CONTENT_TYPE(AudioListener);

float AudioListener::Volume() {
    return Service<Mixer>().volume;
}

void AudioListener::SetVolume(float volume) {
    Service<Mixer>().volume = Clamp01(volume);
}

bool AudioListener::IsPaused() {
    return Service<Mixer>().paused;
}

void AudioListener::SetPaused(bool paused) {
    Service<Mixer>().paused = paused;
}

void AudioListener::OnEnable() {
    Service<Mixer>().listeners.push_back(transform);
}

void AudioListener::OnDisable() {
    std::erase(Service<Mixer>().listeners, transform);
}

}  // namespace engine
