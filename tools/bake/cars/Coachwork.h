#pragma once

#include "bake/cars/Cabin.h"
#include "bake/cars/Skin.h"

namespace bake::cars {

struct CarDesign {
    std::string kind;
    Axles axles;
    /// The file of `wheels/` that it is built with.
    std::string wheel;
    /// A motorcycle has neither.
    std::optional<HullDesign> hull;
    std::optional<CabinDesign> cabin;
    Dressing dressing;
    /// What can be shown and hidden apart, by the name of its node.
    std::map<std::string, Dressing> parts;
    /// The middle of each pipe's mouth.
    std::vector<Vec3> exhausts;
    float exhaustRadius = 0.07f;
    Vec3 spoilerMount{0};
    float spoilerScale = 1;

    void Describe(auto& fields) {
        fields("kind", kind);
        fields("axles", axles);
        fields("wheel", wheel);
        fields("hull", hull);
        fields("cabin", cabin);
        dressing.Describe(fields);
        fields("parts", parts);
        fields("exhausts", exhausts);
        fields("exhaustRadius", exhaustRadius);
        fields("spoilerMount", spoilerMount);
        fields("spoilerScale", spoilerScale);
    }
};

/// All of a car that rides on its springs, with shading and decal coordinates baked in.
struct Coachwork {
    Mesh body;
    std::map<std::string, Mesh> parts;
};

Coachwork BuildCoachwork(const CarDesign& design, const Finishes& finishes);

/// A soft blot on the ground, a little larger than `footprint`.
Mesh BuildShadow(const engine::Bounds& footprint, const Finishes& finishes);

}  // namespace bake::cars
