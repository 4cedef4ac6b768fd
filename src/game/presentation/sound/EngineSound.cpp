/*
 * Mixes an engine out of up to three looping layers and an idle loop, all driven by engineRPM.
 * Awake builds the sources. PlaySound then turns a speed into an rpm in the DRIFT scene, while
 * PlaySoundWithRPM takes an rpm that is heard in the DRAG scene, and both end in PlayEngineSound.
 * Both feeds do nothing while soundOn is false: the race buttons clear it, and loading a scene
 * other than NONE sets it again after a short delay.
 */
#include "game/presentation/sound/EngineSound.h"

#include "game/core/boot/SceneController.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/util/GameUtil.h"

namespace tarnline {
namespace {

// How far each source carries.
constexpr float nearDistance = 2;
constexpr float lowReach = 10;
constexpr float layerReach = 15;
constexpr float idleReach = 16;

constexpr float offLayerCutoff = 3000;
constexpr float sceneSilenceSeconds = 0.4f;

// The garage's feed: a faster car also picks up its revs faster.
constexpr float garageFloorRpm = 100;
constexpr float slowestCar = 66;
constexpr float fastestCar = 150;
constexpr float slowestPickUp = 1.5f;
constexpr float fastestPickUp = 10;

// The race's feed.
constexpr float raceIdleRpm = 200;
constexpr float raceFloorRpm = 1800;
constexpr float raceTopRpm = 3600;

constexpr float turboRearmRpm = 1750;
constexpr float limiterShare = 0.95f;
constexpr float limiterCut = 0.6f;

bool Chance(int hits, int outOf) {
    // The upper end is left out, as the index in RevLimiter also relies on. Chance(2, 5) therefore
    // hits on 0 and 1 out of 0 to 4.
    return Random::Range(0, outOf) < hits;
}

bool IsScene(Scenes scene) {
    return SceneController::instance->currentScene == scene;
}

}  // namespace

CONTENT_TYPE(EngineSound);

// At revs of 0.25 this gives low 0.5, medium 0.25, high 0 and idle 0.75. At 0.8 it gives low 0.4,
// medium 0.6, high 0.6 and idle 0.2.
EngineSound::Levels EngineSound::LevelsAt(float revs) {
    const bool lowerHalf = revs < 0.5f;
    return {.low = lowerHalf ? 2 * revs : 1 - 0.75f * revs,
            .medium = lowerHalf ? Clamp01(3 * revs - 0.5f) : 1 - 0.5f * revs,
            .high = Clamp01(2 * revs - 1),
            .idle = 1 - revs};
}

void EngineSound::Describe(Fields& fields) {
    fields("audioType", audioType)("engineClipIdle", engineClipIdle);
    fields("engineClipHigh", high.clip)("engineClipMed", medium.clip)("engineClipLow", low.clip);
    fields("engineClipHighOff", high.offClip)("engineClipMedOff", medium.offClip)("engineClipLowOff", low.offClip);
    fields("autoCreateEngineOffSounds", autoCreateEngineOffSounds)("turboClip", turboClip);
    fields("exhaustFires", exhaustFires)("audioMixer", audioMixer)("engineSoundPosition", engineSoundPosition);
    fields("maxEngineRPM", maxEngineRPM)("useRevLimiter", useRevLimiter)("soundOn", soundOn);
    fields("minEngineSoundPitch", minEngineSoundPitch)("maxEngineSoundPitch", maxEngineSoundPitch);
    fields("maxEngineSoundVolume", maxEngineSoundVolume)("minEngineSoundVolume", minEngineSoundVolume);
    fields("idleEngineSoundVolume", idleEngineSoundVolume);
}

void EngineSound::Awake() {
    // One source means the high layer alone. Off builds no layers, but the idle, turbo and exhaust
    // sources are still made.
    const bool withHigh = audioType != AudioType::Off;
    const bool withMedium = audioType == AudioType::ThreeSource;
    const bool withLow = audioType == AudioType::TwoSource || audioType == AudioType::ThreeSource;
    // Every layer first, and then their off layers.
    if (withHigh) BuildLayer(high, "High", layerReach);
    if (withMedium) BuildLayer(medium, "Medium", layerReach);
    if (withLow) BuildLayer(low, "Low", lowReach);
    if (withHigh) BuildOffLayer(high, "High", layerReach);
    if (withMedium) BuildOffLayer(medium, "Medium", layerReach);
    if (withLow) BuildOffLayer(low, "Low", lowReach);

    engineSoundIdle = NewSource("Engine Sound Idle", engineClipIdle, idleReach, 1, true);
    turboSound = NewSource("Turbo", turboClip, idleReach, 1, false);
    exhaustFireSound = NewSource("ExhaustFire", exhaustFires.empty() ? nullptr : exhaustFires[0], idleReach, 1, false);
}

void EngineSound::OnEnable() {
    Listen(EventManager::OnSceneLoaded, &EngineSound::OnSceneLoaded);
    // This one only closes the feeds and leaves the loops as they are; the next one stops them as
    // well.
    Listen(EventManager::OnRaceButtonClicked, [this] { soundOn = false; });
    Listen(UIEventManager::OnClickRaceButton, [this] { SoundOn(false); });
}

Handle<AudioSource> EngineSound::NewSource(std::string name, Handle<AudioClip> clip, float reach, float volume,
                                           bool running) {
    // A running source loops and starts at once. The others wait for a Play and sound once.
    return NewAudioSource(gameObject, {.name = name + " AudioSource",
                                       .minDistance = nearDistance,
                                       .maxDistance = reach,
                                       .volume = volume,
                                       .clip = clip,
                                       .loop = running,
                                       .playNow = running,
                                       .group = audioMixer,
                                       .localPosition = engineSoundPosition});
}

void EngineSound::BuildLayer(EngineLayer& layer, std::string_view name, float reach) {
    // It starts at volume 0 and already plays, so PlayEngineSound only has to raise it.
    layer.sound = NewSource(fmt::format("Engine Sound {}", name), layer.clip, reach, 0, true);
}

void EngineSound::BuildOffLayer(EngineLayer& layer, std::string_view name, float reach) {
    const auto offClip = autoCreateEngineOffSounds ? layer.clip : layer.offClip;
    layer.offSound = NewSource(fmt::format("Engine Sound {} Off", name), offClip, reach, 0, true);
    if (autoCreateEngineOffSounds) NewLowPassFilter(layer.offSound, offLayerCutoff);
}

void EngineSound::PlayEngineSound() {
    const float revs = InverseLerp(0, maxEngineRPM, engineRPM);
    // With the default pitches of 0.75 and 1.75, half revs give 1.25.
    const float pitch = Lerp(minEngineSoundPitch, maxEngineSoundPitch, revs);
    const Levels levels = LevelsAt(revs);

    // Layers that Awake did not build have no source and are skipped. Where there is a sound there
    // must be an offSound too, since only the first is tested; Awake builds them in pairs.
    const auto set = [&](const EngineLayer& layer, float level) {
        if (!layer.sound) return;
        layer.sound->volume = maxEngineSoundVolume * level;
        layer.sound->pitch = layer.offSound->pitch = pitch;
        layer.offSound->volume = 0;
        // StopAll halts the loops, so a layer that should be heard again is restarted here.
        if (!onlyIdle && !layer.sound->IsPlaying()) layer.sound->Play();
    };
    set(low, levels.low);
    set(medium, levels.medium);
    set(high, audioType == AudioType::OneSource ? 1 : levels.high);

    engineSoundIdle->volume = idleEngineSoundVolume * levels.idle;
    engineSoundIdle->pitch = pitch;
}

void EngineSound::PlaySound(float speed) {
    if (!soundOn || !IsScene(Scenes::DRIFT)) return;
    currentSpeed = speed;
    const float target = GameUtil::Normalize(speed, minSpeed, maxSpeed, 0, maxEngineRPM);
    // A top speed of 108 lies halfway between 66 and 150 and gives 5.75. At 60 frames a second the
    // revs then close about a tenth of the gap in each frame.
    const float pickUp = GameUtil::Normalize(maxSpeed, slowestCar, fastestCar, slowestPickUp, fastestPickUp);
    engineRPM = Lerp(engineRPM, target, pickUp * Time::Delta());
    if (useRevLimiter) RevLimiter();
    // The range is lifted off zero after the limiter has run. With a top of 3600, 0 becomes 100
    // and 1800 becomes 1850, and the next frame continues from the lifted value.
    engineRPM = GameUtil::Normalize(engineRPM, 0, maxEngineRPM, garageFloorRpm, maxEngineRPM);
    PlayEngineSound();
}

void EngineSound::PlaySoundWithRPM(float rpm) {
    if (!soundOn) return;
    // 200 becomes 1800, 1900 becomes 2700 and 3600 stays. The result is stored in any scene but
    // sounded only in the DRAG scene.
    engineRPM = GameUtil::Normalize(rpm, raceIdleRpm, raceTopRpm, raceFloorRpm, raceTopRpm);
    if (IsScene(Scenes::DRAG)) PlayEngineSound();
}

void EngineSound::Setup(float lowestSpeed, float highestSpeed) {
    minSpeed = lowestSpeed;
    maxSpeed = highestSpeed;
    currentSpeed = minSpeed;
    // DragSetup writes the same field, so its value lasts only if it is called after this.
    maxEngineRPM = raceTopRpm;
    engineRPM = 0;
}

void EngineSound::RevLimiter() {
    // With a top of 3600 the limiter acts from 3420, and a cut leaves at least 2052. That is still
    // above 1750, so one cut alone does not let the turbo blow again.
    if (engineRPM <= turboRearmRpm) firstTime = false;
    if (engineRPM < limiterShare * maxEngineRPM || !Chance(1, 9)) return;

    engineRPM *= limiterCut;
    // The exchange sets the flag and returns its old value, so the turbo blows on the first cut
    // only. With useTurboBlow off, the flag is not touched.
    if (useTurboBlow && !std::exchange(firstTime, true)) turboSound->Play();
    if (useExhaustFire && Chance(2, 5) && !exhaustFires.empty()) {
        const int pop = Random::Range(0, static_cast<int>(exhaustFires.size()));
        exhaustFireSound->clip = exhaustFires[static_cast<size_t>(pop)];
        exhaustFireSound->Play();
    }
}

void EngineSound::PlayNOS() {
    // A turbo that is still sounding is not restarted.
    if (!turboSound->IsPlaying()) turboSound->Play();
}

void EngineSound::SoundOn(bool enable) {
    // Enabling only opens the feeds again; no source is started here.
    soundOn = enable;
    if (!enable) StopAll();
}

void EngineSound::StopAll() {
    for (const auto& source : {engineSoundIdle, low.sound, medium.sound, high.sound, turboSound}) {
        // Layers left out by the audio type have no source.
        if (source) source->Stop();
    }
}

void EngineSound::OnSceneLoaded(Scenes scene) {
    onlyIdle = false;
    if (scene == Scenes::NONE) return;
    engineRPM = 0;
    StopAll();
    Invoke([this] { soundOn = true; }, sceneSilenceSeconds);
}

}  // namespace tarnline
