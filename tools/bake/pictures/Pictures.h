#pragma once

#include <vector>

#include "bake/Bakery.h"

namespace bake {

/// Packs each folder of `art/pictures/` into one PNG, with a JSON file that says where its sprites lie.
std::vector<Job> PlanAtlases(const Folders& folders);

/// Draws each SVG below `art/textures/` as a PNG of its own.
std::vector<Job> PlanTextures(const Folders& folders);

}  // namespace bake
