#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Data.h"

namespace bake {

/// Notes on a grid of equal steps.
struct Tune {
    struct Note {
        int start = 0;
        int steps = 1;
        /// None for a beat, which sounds at its layer's own pitch.
        std::optional<float> hertz;
    };

    /// One word for each step: a note (`C4`, `F#5`, `Bb2`), a chord (`C4+E4`), `x` for a beat, `-` to hold the last
    /// word and `.` for a rest. `|` only helps the eye.
    static Tune Parse(const engine::Data& text);

    std::vector<Note> notes;
    int steps = 0;
};

}  // namespace bake
