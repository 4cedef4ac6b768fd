#pragma once

#include "bake/Bakery.h"
#include "bake/mesh/Model.h"

namespace bake {

/// A prop, a garage or a length of track, from a file of `kind: scenery`. All that no `node` claims is merged into the
/// first node, "Body".
Model BuildScenery(const std::filesystem::path& source, const Folders& folders);

}  // namespace bake
