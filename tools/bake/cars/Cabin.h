#pragma once

#include "bake/cars/Dressing.h"
#include "bake/cars/Hull.h"

namespace bake::cars {

/// The glasshouse, which is stacked from level sections and sunk into the hull.
struct CabinDesign {
    /// From the bottom up to the tops of the windows, each (y, front z, rear z, half width) at the pillars.
    std::vector<Vec4> sections;
    /// How far the roof rises above the last section.
    float dome = 0.1f;
    /// How far the middles of the windscreen and of the rear window reach beyond their pillars.
    Vec2 bow{0.16f, 0.08f};
    /// Of the front and of the rear pillar, along z.
    Vec2 pillars{0.05f, 0.2f};
    /// The z of each post between side windows.
    std::vector<float> posts;
    /// The lowest y of the rear window.
    float rearSill = 0;
    std::string finish = "paint";
    std::string roofFinish = "paint";
    std::string frameFinish = "black";
    std::string mirrorFinish = "paint";

    void Describe(auto& fields) {
        fields("sections", sections);
        fields("dome", dome);
        fields("bow", bow);
        fields("pillars", pillars);
        fields("posts", posts);
        fields("rearSill", rearSill);
        fields("finish", finish);
        fields("roofFinish", roofFinish);
        fields("frameFinish", frameFinish);
        fields("mirrorFinish", mirrorFinish);
        const auto y = [](Vec4 section) { return section[0]; };
        fields.Check(
            sections.size() >= 2 && std::ranges::adjacent_find(sections, std::greater_equal(), y) == sections.end(),
            "a cabin needs two sections or more, from the bottom up");
    }
};

struct Cabin {
    /// The right halves.
    Mesh walls;
    Mesh roof;
    std::vector<Patch> windows;
    std::vector<Solid> mirrors;
};

Cabin BuildCabin(const CabinDesign& design, const HullDesign& hull);

}  // namespace bake::cars
