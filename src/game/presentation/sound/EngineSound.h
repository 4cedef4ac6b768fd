#pragma once

#include "game/core/boot/Scenes.h"
#include "game/presentation/sound/SoundsCore.h"

namespace tarnline {

/// A layered engine with a rev limiter, for whoever feeds it a speed or an rpm. Unfed, it only murmurs at idle until
/// the next scene. What the player hears in the garage and the race is the `EngineVoice`.
class EngineSound : public SoundsCore {
public:
    enum class AudioType { OneSource, TwoSource, ThreeSource, Off };

    /// Shares of the full volume.
    struct Levels {
        float low = 0;
        float medium = 0;
        float high = 0;
        float idle = 0;
    };
    /// `revs` is the share of the top rpm.
    static Levels LevelsAt(float revs);

    void Describe(Fields& fields) override;

    /// The garage's feed, once a frame.
    void PlaySound(float speed);
    /// The race's feed.
    void PlaySoundWithRPM(float rpm);
    void Setup(float lowestSpeed, float highestSpeed);
    void DragSetup(float maxRPM) { maxEngineRPM = maxRPM; }
    void UpdateMaxSpeed(float newMaxSpeed) { maxSpeed = newMaxSpeed; }
    void PlayNOS();
    void StopNOS() { turboSound->Stop(); }
    void SoundOn(bool enable);
    void StopAll();

    float engineRPM = 0;
    bool useTurboBlow = false;

private:
    struct EngineLayer {
        Handle<AudioClip> clip;
        Handle<AudioClip> offClip;
        Handle<AudioSource> sound;
        Handle<AudioSource> offSound;
    };

    void Awake() override;
    void OnEnable() override;

    Handle<AudioSource> NewSource(std::string name, Handle<AudioClip> clip, float reach, float volume, bool running);
    void BuildLayer(EngineLayer& layer, std::string_view name, float reach);
    void BuildOffLayer(EngineLayer& layer, std::string_view name, float reach);
    void PlayEngineSound();
    void RevLimiter();
    void OnSceneLoaded(Scenes scene);

    AudioType audioType = AudioType::OneSource;
    EngineLayer high;
    EngineLayer medium;
    EngineLayer low;
    Handle<AudioClip> engineClipIdle;
    /// The off layers are the others behind a low-pass filter, and need no clips of their own.
    bool autoCreateEngineOffSounds = true;
    Handle<AudioClip> turboClip;
    std::vector<Handle<AudioClip>> exhaustFires;
    Handle<engine::AudioGroup> audioMixer;
    Vec3 engineSoundPosition{0, 0, 1.5f};

    float maxEngineRPM = 230;
    float minEngineSoundPitch = 0.75f;
    float maxEngineSoundPitch = 1.75f;
    float maxEngineSoundVolume = 0.85f;
    /// A floor for the layers that the model never applies.
    float minEngineSoundVolume = 0.05f;
    float idleEngineSoundVolume = 0.85f;
    bool useRevLimiter = true;
    bool soundOn = true;

    /// Until the first scene, a layer that was stopped is not started again.
    bool onlyIdle = true;
    /// The limiter's pops.
    bool useExhaustFire = true;
    float minSpeed = 45;
    float maxSpeed = 90;
    /// The garage feed's last speed.
    float currentSpeed = 0;
    /// The turbo has blown since the revs were last low.
    bool firstTime = false;

    Handle<AudioSource> engineSoundIdle;
    Handle<AudioSource> turboSound;
    Handle<AudioSource> exhaustFireSound;
};

}  // namespace tarnline
