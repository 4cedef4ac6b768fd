#pragma once

#include "bake/sounds/Signal.h"
#include "engine/assets/Fields.h"

namespace bake {

/// One step of shaping a signal.
struct Filter {
    enum class Kind { LowPass, HighPass, BandPass, Peak, Echo, Drive };

    void Describe(engine::Fields& fields);

    /// In a `seamless` signal, what rings on past the end comes in at the start.
    void Apply(Signal& signal, bool seamless) const;

    Kind kind = Kind::LowPass;
    float hertz = 1000;
    float resonance = 0.707f;
    /// Octaves from `hertz`, by seconds.
    engine::Curve sweep;
    /// An echo's delay.
    float seconds = 0.1f;
    /// What a peak multiplies its band by, what each echo keeps of the last, or how hard the drive saturates.
    float amount = 1;
};

}  // namespace bake
