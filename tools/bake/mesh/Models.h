#pragma once

#include <filesystem>
#include <vector>

#include "bake/Bakery.h"
#include "bake/mesh/Model.h"

namespace bake {

/// Builds the model that a file of `art/models/` describes, in the way that its `kind` names.
Model BuildModel(const std::filesystem::path& source, const Folders& folders);

/// Models are built from one another and take their colours from the palettes, so each depends on all of these.
std::vector<std::filesystem::path> ModelInputs(const Folders& folders);

std::vector<Job> PlanModels(const Folders& folders);

}  // namespace bake
