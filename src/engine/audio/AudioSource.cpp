/*
 * Turns the calls on a source into calls on the shared Mixer, which keeps the playing state under
 * the source's address. The source itself records nothing of what it plays; its fields are
 * settings that the mixer reads anew in each frame.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Fields.h"
#include "engine/audio/Mixer.h"

namespace engine {

CONTENT_TYPE(AudioGroup);
CONTENT_TYPE(AudioSource);

void AudioGroup::Describe(Fields& fields) {
    fields("volume", volume);
}

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip)("group", group)("volume", volume)("pitch", pitch)("loop", loop)("mute", mute);
    fields("playOnWake", playOnWake);
    fields("ignoreListenerPause", ignoreListenerPause)("ignoreListenerVolume", ignoreListenerVolume);
    fields("spatialBlend", spatialBlend)("minDistance", minDistance)("maxDistance", maxDistance);
    fields("dopplerLevel", dopplerLevel);
    fields("lowPass", lowPass)("highPass", highPass)("highPassResonance", highPassResonance);
    // With the two reversed, the counted distance could not exceed minDistance, and the source
    // would be at full volume everywhere.
    fields.Check(minDistance <= maxDistance, "minDistance must not exceed maxDistance");
    fields.Action("Play", this, &AudioSource::Play);
    fields.Action("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnWake) Play();
}

void AudioSource::Play() {
    if (IsActiveAndEnabled()) Service<Mixer>().Play(*this, clip);
}

void AudioSource::PlayOneShot(Handle<AudioClip> shot, float volumeScale) {
    // A null clip is turned away here because the mixer uses it unchecked, whereas Mixer::Play
    // takes null as a plain stop.
    if (IsActiveAndEnabled() && shot) Service<Mixer>().PlayOneShot(*this, shot, volumeScale);
}

void AudioSource::Stop() {
    Service<Mixer>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Service<Mixer>().IsPlaying(*this);
}

float AudioSource::ClipTime() const {
    return Service<Mixer>().ClipTime(*this);
}

}  // namespace engine
