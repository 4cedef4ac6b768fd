#pragma once

#include <string_view>

#include "engine/render/Model.h"

namespace engine {

/// The attribute that places a decal on the paint: an application's own, as the standard names them. The decal is laid
/// on at run time, so no material of the file reads these as texture coordinates. A file that has none gives its
/// `TEXCOORD_0` in their place.
inline constexpr std::string_view decalCoordinates = "_DECAL_UV";

/// Reads binary glTF, mirrored into the engine's left-handed space. Any fault is a `ContentError` that names `file`.
std::unique_ptr<Model> ReadGlb(const std::string& bytes, const std::string& file);

}  // namespace engine
