#pragma once

// The kinds of model that make up cars. docs/art.md describes their files and their nodes.

#include <filesystem>

#include "bake/Bakery.h"
#include "bake/mesh/Model.h"

namespace bake {

/// A car or motorcycle of the player's, with every part that moves or is dressed as a node of its own.
Model BuildCarModel(const std::filesystem::path& source, const Folders& folders);

/// One of those cars with a choice of parts, merged into few draw calls.
Model BuildRivalModel(const std::filesystem::path& source, const Folders& folders);

Model BuildWheelModel(const std::filesystem::path& source, const Folders& folders);
Model BuildSpoilerModel(const std::filesystem::path& source, const Folders& folders);

/// The table of finishes, which all of these read.
std::filesystem::path CarFinishesFile(const Folders& folders);

}  // namespace bake
