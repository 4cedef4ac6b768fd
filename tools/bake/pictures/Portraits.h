#pragma once

#include <map>
#include <string>

#include "bake/pictures/Easel.h"

namespace bake {

/// The files that every portrait may depend on beside its own.
std::vector<std::filesystem::path> PortraitInputs(const Folders& folders);

/// Draws the pictures of models that a YAML file of an atlas lists, by their names.
std::map<std::string, Drawing> DrawPortraits(const std::filesystem::path& file, const Folders& folders,
                                             float pixelsPerUnit);

}  // namespace bake
