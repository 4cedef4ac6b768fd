#pragma once

#include "bake/scenery/Dice.h"
#include "bake/scenery/Part.h"

namespace bake::scenery {

struct Copy {
    /// In the space of the part's parent.
    Mat4 pose;
    /// Its turn in a list of colours. Neighbours in a grid differ by one, which makes a chequer of two colours.
    /// Empty when the part is not repeated, and so follows its parent.
    std::optional<size_t> index;
    float brightness = 1;
};

std::vector<Copy> LayOut(const Layout& layout, Dice dice);

}  // namespace bake::scenery
