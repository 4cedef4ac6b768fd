#pragma once

#include "bake/mesh/Mesh.h"

namespace bake::scenery {

inline constexpr std::string_view litMaterial = "scenery";
inline constexpr std::string_view shadeMaterial = "shade";

/// Darkens the sides of one shape towards its foot, where less of the sky is seen. It suits any sun.
void Occlude(Mesh& shape);

/// Blends from the colours at the top of `mesh` to `haze` at its foot.
void Melt(Mesh& mesh, Color haze);

/// A soft patch on the ground, from the foot of `caster` to where the sun throws its top.
Mesh GroundShadow(const Mesh& caster, Color color);

}  // namespace bake::scenery
