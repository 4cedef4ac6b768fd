#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The gain of a loop recorded at `own` rpm, between neighbours recorded at `below` and `above`. At either end, the
/// missing neighbour is `own` itself. The squares of two neighbours' gains add up to 1, so the loudness holds.
float LayerGain(float rpm, float below, float own, float above);

/// The sound of the player's engine. It follows the revs that the hub reports, in whatever unit, by bending and
/// blending recorded loops. Falling revs bring in the coasting loops, which is what makes a shift heard.
/// It is silent while it is disabled.
class EngineVoice : public Component {
public:
    void Describe(Fields& fields) override;

    /// The top of the reported range.
    float maxRPMLimit = 1;

private:
    struct Loops {
        /// At which they were recorded.
        float rpm = 0;
        Handle<AudioSource> pulling;
        /// Without it, `pulling` serves for both.
        Handle<AudioSource> coasting;

        void Describe(Fields& fields);
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetRPM(float reported);
    bool IsIgnitionCut() const;
    void Mix();

    /// In rising order; the first is the idle.
    std::vector<Loops> layers;
    /// What the top of the range sounds like. The garage is lower, because the player stays there for minutes.
    float raceTopRpm = 0;
    float garageTopRpm = 0;
    float idleVolume = 0;
    float raceTopVolume = 0;
    float garageTopVolume = 0;
    /// The share of the volume that is left off the throttle.
    float coastingVolume = 1;
    /// The lags of the pitch and of the throttle.
    float revSeconds = 0;
    float throttleSeconds = 0;
    /// Revs that fall faster than this share of the range in a second are coasting.
    float coastingFall = 0;
    /// In a race, from this share of the range on, the ignition cuts out so often a second, to that share of the
    /// volume.
    float limiterRevs = 1;
    float limiterHertz = 0;
    float limiterVolume = 1;

    float minRPMLimit = 0;
    float currentRPM = 0;
    // From 0 to 1.
    float revs = 0;
    float throttle = 1;
    float ignition = 1;
};

}  // namespace tarnline
