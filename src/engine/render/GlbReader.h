#pragma once

#include "engine/render/Model.h"

namespace engine {

/// Reads binary glTF, mirrored into the engine's left-handed space. Any fault is a `ContentError` that names `file`.
std::unique_ptr<Model> ReadGlb(const std::string& bytes, const std::string& file);

}  // namespace engine
