#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// One volume for several sources.
class AudioGroup : public Asset {
public:
    void Describe(Fields& fields) override;

    float volume = 1;
};

/// Plays one clip at a time, and any number of one-shots over it. A change to a field is heard from that frame on.
///
/// Playing follows the frames, not the sound card or the time scale, so the game is the same with no device.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts `clip` from its beginning. Without a clip it only stops; on a disabled source it does nothing.
    void Play();
    /// Plays a clip once, with this source's settings, and cuts nothing off.
    void PlayOneShot(Handle<AudioClip> shot, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();

    /// Counts one-shots, and sounds that the listener's pause is holding.
    bool IsPlaying() const;
    /// How far `Play` has come in its clip, in the clip's seconds; 0 once it has ended.
    float ClipTime() const;

    /// Read by `Play`.
    Handle<AudioClip> clip;
    Handle<AudioGroup> group;
    float volume = 1;
    /// 2 is an octave up, and twice as fast.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    /// Plays whenever the source is enabled.
    bool playOnWake = false;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    /// 0 sounds the same everywhere; 1 comes from the object's place.
    float spatialBlend = 0;
    /// Full volume within the first; from there it falls as 1 / distance, and no further beyond the second.
    float minDistance = 10;
    float maxDistance = 500;
    /// How much approaching raises the pitch: 1 is as in air.
    float dopplerLevel = 0;

    /// Cutoffs in hertz.
    std::optional<float> lowPass;
    std::optional<float> highPass;
    float highPassResonance = 1;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace engine
