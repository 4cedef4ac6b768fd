#pragma once

#include <vector>

#include "bake/Bakery.h"

namespace bake {

/// Copies all of `content/` but its bundles.
std::vector<Job> PlanContent(const Folders& folders);

/// Packs each folder of `content/bundles/` into one JSON file of its templates.
std::vector<Job> PlanBundles(const Folders& folders);

/// The weights of Inter Display that the interface uses, cut down to the characters that it can be asked to write.
std::vector<Job> PlanFonts(const Folders& folders);

}  // namespace bake
