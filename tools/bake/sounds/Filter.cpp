/*
 * Shapes a signal in place, sample by sample. Drive needs no memory and bends each level on its
 * own, while the other kinds run as stages that carry state from one sample to the next. Run takes
 * its stage by value, so every call to Apply starts from silence. A seamless signal goes through
 * the stage twice, and the output of the first lap is dropped.
 */
#include "bake/sounds/Filter.h"

namespace bake {
namespace {

constexpr float highestCutoff = 18000;

/// A state-variable filter, which stays stable while its cutoff moves.
class Resonator {
public:
    explicit Resonator(const Filter& filter) : filter(filter), damping(1 / filter.resonance) { Tune(filter.hertz); }

    float operator()(float input, size_t sample) {
        // The sweep counts in octaves, so 1 doubles the cutoff and -1 halves it. Without a sweep
        // the gain from the constructor holds.
        if (!filter.sweep.Keys().empty()) Tune(filter.hertz * std::exp2(filter.sweep.Evaluate(SecondsAt(sample))));
        const float high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;

        if (filter.kind == Filter::Kind::LowPass) return low;
        if (filter.kind == Filter::Kind::HighPass) return high;
        if (filter.kind == Filter::Kind::BandPass) return band * damping;
        // At its centre the damped band equals the input, so an amount of 2 doubles it there and 1
        // changes nothing.
        return input + band * damping * (filter.amount - 1);
    }

private:
    // The tangent runs off to infinity at half the sample rate, 22050 hertz, so the cutoff stops
    // short of it.
    void Tune(float hertz) { gain = std::tan(engine::pi * std::min(hertz, highestCutoff) / sampleRate); }

    const Filter& filter;
    float damping;
    float gain = 0;
    float bandState = 0;
    float lowState = 0;
};

class Echo {
public:
    explicit Echo(const Filter& filter) : line(SampleCount(filter.seconds)), feedback(filter.amount) {}

    float operator()(float input, size_t) {
        // The slot that comes up next holds the output from one whole delay ago. The line needs at
        // least one sample, which Describe checks.
        next = (next + 1) % line.size();
        return line[next] = input + line[next] * feedback;
    }

private:
    Signal line;
    float feedback;
    size_t next = 0;
};

template <class Stage>
void Run(Stage stage, Signal& signal, bool seamless) {
    // A first lap leaves the stage as the end of the loop would.
    for (size_t i = 0; seamless && i < signal.size(); ++i) stage(signal[i], i);
    for (size_t i = 0; i < signal.size(); ++i) signal[i] = stage(signal[i], i);
}

}  // namespace

void Filter::Describe(engine::Fields& fields) {
    fields("kind", kind)("hertz", hertz)("resonance", resonance)("sweep", sweep)("seconds", seconds)("amount", amount);
    fields.Check(hertz > 0 && resonance > 0, "hertz and resonance must be above 0");
    fields.Check(kind != Kind::Echo || (seconds * sampleRate >= 1 && std::abs(amount) < 1),
                 "an echo needs a delay, and an amount between -1 and 1");
}

void Filter::Apply(Signal& signal, bool seamless) const {
    if (kind == Kind::Drive) {
        for (float& level : signal) level = std::tanh(level * amount);
    } else if (kind == Kind::Echo) {
        Run(Echo(*this), signal, seamless);
    } else {
        Run(Resonator(*this), signal, seamless);
    }
}

}  // namespace bake
