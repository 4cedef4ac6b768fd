#pragma once

#include "game/Prelude.h"
#include "game/presentation/AudioClipType.h"

namespace tarnline {

/// A row of the sound table. The first row of a type counts.
struct TypedAudioClip {
    /// Empty for a type that is not listed.
    static Handle<AudioClip> GetClip(AudioClipType type, const std::vector<TypedAudioClip>& clips);
    /// 1 for a type that is not listed.
    static float GetVolume(AudioClipType type, const std::vector<TypedAudioClip>& clips);

    void Describe(Fields& fields);

    AudioClipType type = AudioClipType::Collect;
    Handle<AudioClip> source;
    float volume = 1;
};

enum class ToggleMode { On, Off };

/// Plays the short sounds, the nitro's loop and the music.
class SoundManager : public Component {
public:
    static inline Handle<SoundManager> instance;

    void Describe(Fields& fields) override;

    // Each takes the first source that is silent, or else cuts off the first of all.
    void PlaySound(AudioClipType type);
    void PlaySound(Handle<AudioClip> clip);
    /// Swells for half of the clip and dies away for the other half.
    void PlaySoundFadeInOut(AudioClipType type);
    void PlayHitSound(AudioClipType type);

    void StartNosSound();
    void StopNosSound();

    /// A fade, which starts a silent source and stops one that reaches 0.
    static void ChangeVolume(Handle<AudioSource> source, float endVolume);
    void OpenMusic();
    void CloseMusic();
    void OnMusicStateChanged(bool musicOn) { musicOn ? OpenMusic() : CloseMusic(); }

    void SoundToggle();
    /// Applies and stores the present mode, whichever is given.
    void SetSoundToggle(ToggleMode mode);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    size_t GetEmptyAudioSourceIndex() const;
    Handle<AudioSource> PlayPooled(Handle<AudioClip> clip, float volume);
    void FadeMusic(float garage, float race);

    std::vector<TypedAudioClip> soundClips;
    std::vector<Handle<AudioSource>> soundSources;
    Handle<AudioSource> nosSource;
    Handle<AudioSource> menuBgSource;
    Handle<AudioSource> raceBgSource;
    float bgMaxVolume = 0.1f;
    float bgRaceMaxVolume = 0.1f;
    ToggleMode audioToggle = ToggleMode::On;
};

}  // namespace tarnline
