#pragma once

#include "bake/cars/Dressing.h"
#include "bake/cars/Outline.h"

namespace bake::cars {

/// Where a ray first meets a mesh, from either side.
std::optional<Vertex> Cast(const Mesh& mesh, const engine::Ray& ray);

/// The outer surface of a car, to which its dressing is fitted.
class Skin {
public:
    /// Takes the right halves of the hull and of the cabin.
    Skin(Mesh hull, Mesh cabin, Finishes finishes);

    /// A patch lies a hair above whatever patch was laid there before it, also by an earlier call.
    Mesh Dress(const Dressing& dressing);

private:
    struct Laid {
        engine::Bounds bounds;
        int layer;
    };

    Mesh BuildPatch(const Patch& patch);
    Mesh Lay(const Patch& patch, std::span<const Outline> outlines, const std::string& finish);
    Mesh BuildBand(const Band& band) const;

    Mesh hull;
    Mesh cabin;
    Finishes finishes;
    std::vector<Laid> laid;
};

}  // namespace bake::cars
