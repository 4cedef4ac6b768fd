#pragma once

#include <string_view>

#include "bake/mesh/Mesh.h"

namespace bake::scenery {

/// Sign-writer's capitals and digits, one unit high, centred on x and facing -z. Throws on any other character.
Mesh Lettering(std::string_view text);

}  // namespace bake::scenery
