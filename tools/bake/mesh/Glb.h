#pragma once

#include <string>

#include "bake/mesh/Model.h"

namespace bake {

/// The bytes of a binary glTF file. The format is right-handed, so x is mirrored, and its colours are linear.
std::string EncodeGlb(const Model& model);

}  // namespace bake
