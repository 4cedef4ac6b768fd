/*
 * Keeps a list of playing sounds, moves them on by one frame at a time and hands the device the
 * voices to be heard. Starting and stopping only edit the list; Advance does the rest. It has Tune
 * work out gain, filters and pitch from the source's current fields, with Place adding distance,
 * pan and Doppler, then tells the device and drops what has ended. Positions are counted in
 * frames, so they move on alike with or without a device.
 */
#include "engine/audio/Mixer.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The lower bound is above 0 so that a sound always moves forward and comes to its end.
constexpr float lowestPitch = 0.01f;
constexpr float highestPitch = 8;
/// In units a second.
constexpr float speedOfSound = 620;
constexpr float flatResonance = 0.707f;

/// What a two-pole filter leaves of a tone that lies `beyond` times past its cutoff.
float FilterGain(float beyond, float resonance) {
    // Twice past the cutoff with flatResonance, this is 1 / hypot(-3, 2.83), about 0.24. The cap
    // takes off the boost that a high resonance gives near the cutoff.
    return std::min(1.0f, 1 / std::hypot(1 - beyond * beyond, beyond / resonance));
}

float DistanceGain(const AudioSource& source, float distance) {
    // With distances of 10 and 500, a source at 40 has gain 0.25, and one at 1000 counts as 500
    // and has 0.02.
    const float counted = std::min(distance, source.maxDistance);
    return counted > source.minDistance ? source.minDistance / counted : 1;
}

/// Anything as fast as half the speed of sound is a cut or a respawn, and is not heard as motion.
float DopplerShift(float recedingSpeed) {
    return std::abs(recedingSpeed) < speedOfSound / 2 ? speedOfSound / (speedOfSound + recedingSpeed) : 1;
}

}  // namespace

void Mixer::Play(const AudioSource& source, Handle<AudioClip> clip) {
    std::erase_if(sounds, [&](const Playing& sound) { return sound.source == &source && !sound.oneShot; });
    if (clip) sounds.push_back({&source, {++lastId, &clip->wave}});
}

void Mixer::PlayOneShot(const AudioSource& source, Handle<AudioClip> clip, float volumeScale) {
    sounds.push_back({&source, {++lastId, &clip->wave}, true, volumeScale});
}

void Mixer::Stop(const AudioSource& source) {
    std::erase_if(sounds, [&](const Playing& sound) { return sound.source == &source; });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::find(sounds, &source, &Playing::source) != sounds.end();
}

float Mixer::ClipTime(const AudioSource& source) const {
    for (const Playing& sound : sounds) {
        if (sound.source == &source && !sound.oneShot) return static_cast<float>(sound.voice.seconds);
    }
    return 0;
}

void Mixer::Advance() {
    audible.clear();
    audible.reserve(sounds.size());
    for (Playing& sound : sounds) {
        // A held sound keeps its seconds and is left off the list, so the device silences it and
        // it later resumes from the same place.
        if (paused && !sound.source->ignoreListenerPause) continue;
        Tune(sound);
        Voice& voice = sound.voice;
        if (voice.gain > 0) audible.push_back(voice);
        // Comes after the voice was copied to the list, which needs the time at which the frame
        // begins. Unheard sounds move on too.
        voice.seconds += static_cast<double>(voice.pitch) / Time::framesPerSecond;
        if (voice.loop) voice.seconds = std::fmod(voice.seconds, voice.wave->Seconds());
    }
    if (AudioDevice* device = FindService<AudioDevice>()) device->Play(audible);

    std::erase_if(sounds, [](const Playing& sound) {
        return !sound.voice.loop && sound.voice.seconds >= sound.voice.wave->Seconds() - Time::tolerance;
    });
}

void Mixer::Hush() {
    if (AudioDevice* device = FindService<AudioDevice>()) device->Play({});
}

void Mixer::Tune(Playing& sound) const {
    const AudioSource& source = *sound.source;
    Voice& voice = sound.voice;
    voice.loop = source.loop && !sound.oneShot;
    voice.gain = source.mute ? 0 : Clamp01(source.volume) * sound.volumeScale;
    if (source.group) voice.gain *= source.group->volume;
    if (!source.ignoreListenerVolume) voice.gain *= volume;
    voice.trebleGain = source.lowPass ? FilterGain(Voice::trebleHertz / *source.lowPass, flatResonance) : 1;
    voice.bassGain = source.highPass ? FilterGain(*source.highPass / Voice::bassHertz, source.highPassResonance) : 1;
    voice.pitch = source.pitch;
    voice.pan = 0;
    if (source.spatialBlend > 0 && !listeners.empty()) Place(sound, *listeners.back());
    // Clamped last, since Place multiplies the pitch. A NaN fails the comparison and becomes
    // lowestPitch.
    voice.pitch = voice.pitch > lowestPitch ? std::min(voice.pitch, highestPitch) : lowestPitch;
}

void Mixer::Place(Playing& sound, const Transform& listener) {
    const AudioSource& source = *sound.source;
    const float blend = Clamp01(source.spatialBlend);
    const Vec3 offset = source.transform->Position() - listener.Position();
    const float distance = glm::length(offset);
    // In a sound's first placed frame there is no earlier distance, so the speed is 0 and no false
    // shift is heard.
    const float recedingSpeed = (distance - sound.lastDistance.value_or(distance)) * Time::framesPerSecond;
    sound.lastDistance = distance;

    sound.voice.gain *= Lerp(1.0f, DistanceGain(source, distance), blend);
    sound.voice.pan = glm::dot(Normalized(offset), listener.Right()) * blend;
    sound.voice.pitch *= LerpUnclamped(1.0f, DopplerShift(recedingSpeed), source.dopplerLevel * blend);
}

}  // namespace engine
