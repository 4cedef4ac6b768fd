/*
 * Renders notes and drones as signals. A Tone first turns the pitch and its movements into cycles
 * per sample, then sums the partials along those steps, lets the level flutter and runs the
 * filters. Play multiplies an envelope onto the result, while Drone asks for a seamless tone, in
 * which slow movements and partials are fitted to whole turns. The stages draw from one random
 * stream, so their order decides what a given seed sounds like.
 */
#include "bake/sounds/Instrument.h"

#include <numeric>

namespace bake {
namespace {

using engine::RandomStream;
using engine::Vec2;
using Waveform = Instrument::Waveform;

constexpr float semitonesPerOctave = 12;
constexpr float levelAfterDecay = 0.01f;

float Sine(float phase) {
    return std::sin(2 * engine::pi * phase);
}

float Noise(RandomStream& random) {
    return random.Range(-1.0f, 1.0f);
}

/// With the corner at its jump rounded over two samples, which would otherwise alias.
float Saw(float phase, float step) {
    // At phase 0 the ramp's -1 is raised by 1, and just before phase 1 its 1 is lowered by 1, so
    // both sides of the jump meet at 0.
    const float afterJump = std::max(0.0f, 1 - phase / step);
    const float beforeJump = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

/// How many turns of something at `hertz` fit a signal, as a whole number so that it ends as it began.
size_t WholeTurns(float hertz, size_t samples) {
    // 2.3 hertz over 2 seconds make 4.6 turns, which become 5. The floor of one keeps Wander from
    // having no knots; with a single knot it stays level.
    return std::max<size_t>(1, std::lround(hertz * SecondsAt(samples)));
}

/// Glides between chance values from -1 to 1, and ends as it began.
Signal Wander(float hertz, size_t samples, RandomStream& random) {
    Signal knots(WholeTurns(hertz, samples));
    for (float& knot : knots) knot = Noise(random);
    Signal signal(samples);
    for (size_t i = 0; i < samples; ++i) {
        // The quotient picks the knot and the remainder says how far along it is. With 4 knots in
        // 100 samples, sample 30 gives 120, so it lies 0.2 of the way from knot 1 to knot 2. The
        // last knot glides back to the first.
        const size_t knot = i * knots.size() / samples;
        const float along = static_cast<float>(i * knots.size() % samples) / static_cast<float>(samples);
        signal[i] = std::lerp(knots[knot], knots[(knot + 1) % knots.size()], glm::smoothstep(0.0f, 1.0f, along));
    }
    return signal;
}

/// The making of one note, up to its envelope.
class Tone {
public:
    // Keeps references to the instrument and the stream, so both must outlive the tone.
    Tone(const Instrument& instrument, float seconds, bool seamless, RandomStream& random)
        : instrument(instrument), samples(SampleCount(seconds)), seamless(seamless), random(random) {}

    Signal Render(float hertz) {
        const Signal steps = PhaseSteps(hertz);
        Signal signal(samples);
        for (const Vec2 partial : instrument.partials) AddPartial(signal, steps, partial.x, partial.y);
        if (instrument.flutter.y > 0) {
            const Signal swing = Wander(instrument.flutter.x, samples, random);
            // A depth of 0.3 moves the level between 0.7 and 1.3 times its own.
            for (size_t i = 0; i < samples; ++i) signal[i] *= 1 + swing[i] * instrument.flutter.y;
        }
        for (const Filter& filter : instrument.filters) filter.Apply(signal, seamless);
        return signal;
    }

private:
    /// The cycles that pass in each sample.
    Signal PhaseSteps(float hertz) {
        // The buffer first holds the wobble from -1 to 1, or zeros, and the loop below overwrites
        // each value with that sample's step.
        Signal steps = instrument.wobble.y > 0 ? Wander(instrument.wobble.x, samples, random) : Signal(samples);
        // In a loop, 5.3 hertz over 2 seconds would end within a turn; 11 whole turns make it 5.5
        // hertz.
        const float vibratoHertz =
            seamless ? WholeTurns(instrument.vibrato.x, samples) / SecondsAt(samples) : instrument.vibrato.x;
        for (size_t i = 0; i < samples; ++i) {
            const float semitones = instrument.bend.Evaluate(SecondsAt(i)) + steps[i] * instrument.wobble.y +
                                    Sine(vibratoHertz * SecondsAt(i)) * instrument.vibrato.y;
            // 12 semitones up double the step. Dividing by the sample rate turns cycles per second
            // into cycles per sample.
            steps[i] = hertz * std::exp2(semitones / semitonesPerOctave) / sampleRate;
        }
        return steps;
    }

    void AddPartial(Signal& signal, const Signal& steps, double ratio, float level) {
        const double fade = instrument.decay > 0 && !seamless ? FadePerSample(ratio) : 1;
        if (seamless) ratio = ClosingRatio(steps, ratio);
        // Doubles, because rounding errors would add up over the many samples of a long signal.
        double cycles = 0;
        double gain = level;
        // Makes the first pulse of every partial draw a strength of its own.
        cycle.reset();
        for (size_t i = 0; i < samples; ++i) {
            const double step = steps[i] * ratio;
            signal[i] += static_cast<float>(gain) * Oscillate(cycles, static_cast<float>(step));
            cycles += step;
            gain *= fade;
        }
    }

    /// What a partial loses beyond the envelope's own decay.
    double FadePerSample(double ratio) const {
        // A partial at ratio 4 has a root of 2, so it falls by a further factor of 0.01 over the
        // decay, on top of the envelope's. At ratio 1 or below the exponent is 0 and nothing more
        // is lost.
        return std::pow(levelAfterDecay, (std::sqrt(std::max(ratio, 1.0)) - 1) / (instrument.decay * sampleRate));
    }

    /// The nearest ratio at which the signal holds whole rounds of the cylinders.
    double ClosingRatio(const Signal& steps, double ratio) const {
        // With 4 cylinders, 100 cycles are 25 rounds. A ratio of 1.25 would make 31.25 of them, so
        // it becomes 31 / 25 = 1.24. At least one round is kept, however low the ratio.
        const double rounds = std::accumulate(steps.begin(), steps.end(), 0.0) / instrument.cylinders.size();
        return std::max(1.0, std::round(rounds * ratio)) / rounds;
    }

    float Oscillate(double cycles, float step) {
        const auto phase = static_cast<float>(glm::fract(cycles));
        switch (instrument.wave) {
            case Waveform::Sine: return Sine(phase);
            // Starts at 0 and rises, as the sine does: 1 at phase 0.25 and -1 at 0.75.
            case Waveform::Triangle: return 1 - 4 * std::abs(glm::fract(phase + 0.25f) - 0.5f);
            // Two saws half a cycle apart cancel each other's slope. At phase 0.25 they give 0.5 -
            // -0.5 = 1, and at 0.75 they give -1, with both edges rounded by Saw.
            case Waveform::Square: return Saw(glm::fract(phase + 0.5f), step) - Saw(phase, step);
            case Waveform::Saw: return Saw(phase, step);
            case Waveform::Noise: return Noise(random);
            case Waveform::Firing: return Pulse(static_cast<size_t>(cycles), phase);
        }
        return 0;
    }

    float Pulse(size_t firing, float phase) {
        // The strength is drawn once, when a new firing begins, and then held for its whole cycle.
        if (std::exchange(cycle, firing) != firing) {
            const float cylinder = instrument.cylinders[firing % instrument.cylinders.size()];
            strength = cylinder * (1 + Noise(random) * instrument.roughness);
        }
        // The curve peaks where the phase equals pulseRise. The factor 1 - phase brings it to 0 by
        // the end of the cycle, so that pulses join without a step.
        const float rise = phase / instrument.pulseRise;
        return strength * rise * std::exp(1 - rise) * (1 - phase) * (1 + Noise(random) * instrument.rasp);
    }

    const Instrument& instrument;
    const size_t samples;
    const bool seamless;
    RandomStream& random;
    /// The firing that is under way, and its strength.
    std::optional<size_t> cycle;
    float strength = 0;
};

}  // namespace

void Instrument::Describe(engine::Fields& fields) {
    fields("wave", wave)("partials", partials)("bend", bend)("vibrato", vibrato)("wobble", wobble)("flutter", flutter);
    fields("cylinders", cylinders)("pulseRise", pulseRise)("roughness", roughness)("rasp", rasp)("filters", filters);
    fields("attack", attack)("decay", decay)("release", release);
    // These are divisors or the widths of smoothsteps, where 0 would divide by zero.
    fields.Check(attack > 0 && release > 0 && pulseRise > 0, "attack, release and pulseRise must be above 0");
    // The count of cylinders is a divisor in ClosingRatio and a modulus in Pulse.
    fields.Check(!cylinders.empty(), "needs at least one cylinder");
}

Signal Instrument::Play(float hertz, float seconds, RandomStream& random) const {
    Signal signal = Tone(*this, seconds + release, false, random).Render(hertz);
    for (size_t i = 0; i < signal.size(); ++i) {
        const float time = SecondsAt(i);
        // Attack and release multiply, so a note held for less than its attack is let go before it
        // reaches full level.
        signal[i] *= glm::smoothstep(0.0f, attack, time) * (1 - glm::smoothstep(seconds, seconds + release, time));
        // With a decay of 2 seconds, the level after 1 second is the root of 0.01, which is 0.1.
        if (decay > 0) signal[i] *= std::pow(levelAfterDecay, time / decay);
    }
    return signal;
}

Signal Instrument::Drone(float hertz, float seconds, RandomStream& random) const {
    return Tone(*this, seconds, true, random).Render(hertz);
}

}  // namespace bake
