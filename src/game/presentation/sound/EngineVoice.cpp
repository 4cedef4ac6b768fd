/*
 * Blends engine loops made at different rpm into one voice. Events only store the reported rpm and
 * its range. LateUpdate then follows them with a lag, judges from falling revs whether the car is
 * coasting, applies the limiter and hands over to Mix, which sets volume and pitch for each loop.
 * Mix reads each layer's neighbours, so the layers must be in order of rising rpm.
 */
#include "game/presentation/sound/EngineVoice.h"

#include "engine/audio/AudioSource.h"
#include "game/core/boot/SceneController.h"
#include "game/core/events/EventManager.h"

namespace tarnline {
namespace {

/// Just long enough not to click.
constexpr float ignitionSeconds = 0.012f;

bool IsRacing() {
    return SceneController::instance && SceneController::instance->currentScene == Scenes::DRAG;
}

/// One frame of following `target` with that lag.
float Follow(float value, float target, float seconds) {
    // The exponential makes the lag independent of the frame rate. Over a time equal to the lag,
    // about 63 percent of the gap closes, in one frame or in many.
    return Lerp(value, target, 1 - std::exp(-Time::Delta() / seconds));
}

/// A loop that is not heard is stopped, and costs nothing.
void Sound(AudioSource& source, float volume, float pitch) {
    constexpr float inaudible = 0.002f;
    source.volume = volume;
    source.pitch = pitch;
    if (volume < inaudible) return source.Stop();
    if (!source.IsPlaying()) source.Play();
}

}  // namespace

CONTENT_TYPE(EngineVoice);

float LayerGain(float rpm, float below, float own, float above) {
    // The square root keeps the summed power level across a blend. Between layers at 1000 and
    // 2000, an rpm of 1250 gives 0.87 and 0.5, whose squares add up to 1.
    return std::sqrt(1 - InverseLerp(own, rpm < own ? below : above, rpm));
}

void EngineVoice::Loops::Describe(Fields& fields) {
    fields("rpm", rpm)("pulling", pulling)("coasting", coasting);
    // Mix divides by the rpm and uses the pulling source without a test.
    fields.Check(rpm > 0 && pulling, "needs an rpm and a source");
}

void EngineVoice::Describe(Fields& fields) {
    fields("layers", layers)("raceTopRpm", raceTopRpm)("garageTopRpm", garageTopRpm);
    fields("idleVolume", idleVolume)("raceTopVolume", raceTopVolume)("garageTopVolume", garageTopVolume);
    fields("coastingVolume", coastingVolume)("coastingFall", coastingFall);
    fields("limiterRevs", limiterRevs)("limiterHertz", limiterHertz)("limiterVolume", limiterVolume);
    fields("revSeconds", revSeconds)("throttleSeconds", throttleSeconds);
    fields.Check(!layers.empty() && std::ranges::is_sorted(layers, {}, &Loops::rpm), "needs layers of rising rpm");
    // Follow divides by these lags.
    fields.Check(revSeconds > 0 && throttleSeconds > 0, "the lags must be above 0");
}

void EngineVoice::OnEnable() {
    Listen(EventManager::OnSetRPM, &EngineVoice::SetRPM);
    Listen(EventManager::OnSetMinMaxRPM, [this](float min, float max) {
        minRPMLimit = min;
        maxRPMLimit = max;
    });
}

void EngineVoice::OnDisable() {
    for (const Loops& layer : layers) {
        for (const auto& source : {layer.pulling, layer.coasting}) {
            if (source) source->Stop();
        }
    }
}

// A race reports from 0, whatever the bottom of the range.
void EngineVoice::SetRPM(float reported) {
    // With a range of 1000 to 8000, a reported 4000 is half of the maximum and becomes 4500.
    currentRPM = IsRacing() ? Lerp(minRPMLimit, maxRPMLimit, InverseLerp(0, maxRPMLimit, reported)) : reported;
}

void EngineVoice::LateUpdate() {
    const float before = revs;
    revs = Follow(revs, InverseLerp(minRPMLimit, maxRPMLimit, currentRPM), revSeconds);
    // The fall is compared per second, so the frame rate does not decide what counts as coasting.
    const bool coasting = before - revs > coastingFall * Time::Delta();
    throttle = Follow(throttle, coasting ? 0 : 1, throttleSeconds);
    ignition = Follow(ignition, IsIgnitionCut() ? limiterVolume : 1, ignitionSeconds);
    Mix();
}

// The revs bounce too little on the limiter to be heard by themselves.
bool EngineVoice::IsIgnitionCut() const {
    // At 10 hertz the cut holds for the first 0.05 seconds of each 0.1.
    return IsRacing() && revs >= limiterRevs && std::fmod(Time::Now() * limiterHertz, 1) < 0.5;
}

void EngineVoice::Mix() {
    const bool racing = IsRacing();
    const float rpm = Lerp(layers.front().rpm, racing ? raceTopRpm : garageTopRpm, revs);
    const float volume = ignition * Lerp(idleVolume, racing ? raceTopVolume : garageTopVolume, revs);

    for (size_t i = 0; i < layers.size(); ++i) {
        const Loops& layer = layers[i];
        // The first and last layers serve as their own missing neighbours, which keeps the index
        // in range.
        const float below = layers[i == 0 ? 0 : i - 1].rpm;
        const float above = layers[std::min(i + 1, layers.size() - 1)].rpm;
        const float gain = volume * LayerGain(rpm, below, layer.rpm, above);
        // A layer of 3000 rpm heard at 3600 plays at pitch 1.2.
        const float pitch = rpm / layer.rpm;

        // At a throttle of 0.64 the pulling loop gets 0.8 of the gain and the coasting loop 0.6,
        // before coastingVolume. Without a coasting loop, the pulling one keeps the full gain.
        Sound(*layer.pulling, layer.coasting ? gain * std::sqrt(throttle) : gain, pitch);
        if (layer.coasting) Sound(*layer.coasting, gain * coastingVolume * std::sqrt(1 - throttle), pitch);
    }
}

}  // namespace tarnline
