#pragma once

#include <vector>

#include "bake/Bakery.h"

namespace bake {

/// Packs each folder of `art/pictures/` into one PNG, with a JSON file that says where its sprites lie.
std::vector<Job> PlanAtlases(const Folders& folders);

/// Draws each SVG below `art/icon/` as the desktop's icons: `icons/NAME.svg` in plain SVG, and `icons/NAME.SIZE.png`
/// at the sizes that launchers ask for.
std::vector<Job> PlanIcons(const Folders& folders);

/// Draws each SVG below `art/textures/` as a PNG of its own.
std::vector<Job> PlanTextures(const Folders& folders);

}  // namespace bake
