#pragma once

#include "bake/sounds/Filter.h"
#include "engine/math/Random.h"

namespace bake {

/// How one note sounds: a wave, through filters, under an envelope.
struct Instrument {
    /// `Firing` is a train of exhaust pulses, one for each cycle of the pitch.
    enum class Waveform { Sine, Triangle, Square, Saw, Noise, Firing };

    void Describe(engine::Fields& fields);

    /// Held for `seconds`, and then released.
    Signal Play(float hertz, float seconds, engine::RandomStream& random) const;
    /// Without an envelope, and with its end running into its start. The pitch moves a little to make that so.
    Signal Drone(float hertz, float seconds, engine::RandomStream& random) const;

    Waveform wave = Waveform::Sine;
    /// Copies of the wave: the ratio of each one's pitch, and its level.
    std::vector<engine::Vec2> partials = {{1, 1}};
    /// Semitones by seconds.
    engine::Curve bend;
    /// Each is a rate in hertz and a depth in semitones. The first is regular, the second by chance.
    engine::Vec2 vibrato;
    engine::Vec2 wobble;
    /// The same by chance for the level, with a depth from 0 to 1.
    engine::Vec2 flutter;

    /// The strength of each cylinder's pulse, in firing order. Their unevenness is the growl.
    std::vector<float> cylinders = {1};
    /// The share of its cycle in which a pulse rises. Shorter is harder.
    float pulseRise = 0.1f;
    /// How much pulses differ by chance, and how much noise rides on each.
    float roughness = 0;
    float rasp = 0;

    std::vector<Filter> filters;

    float attack = 0.004f;
    /// The seconds in which the note falls by 40 decibels; higher partials fall sooner. 0 sustains.
    float decay = 0;
    float release = 0.03f;
};

}  // namespace bake
