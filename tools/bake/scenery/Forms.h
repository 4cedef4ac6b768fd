#pragma once

#include "bake/scenery/Dice.h"
#include "bake/scenery/Part.h"

namespace bake::scenery {

/// The colours of one copy of a form.
struct Paints {
    Color color;
    Color top;
    std::vector<Color> bands;
};

/// The coloured mesh of a form, about its own origin; empty when it names no shape.
Mesh BuildForm(const Form& form, const Paints& paints, Dice dice);

}  // namespace bake::scenery
