#pragma once

#include "bake/cars/Dressing.h"

namespace bake::cars {

/// Every wheel is drawn with a radius of 1 and this width, about the x axis, showing its face to +x.
inline constexpr float wheelWidth = 0.8f;

/// A turned part of the face: a lip, a hub, a cover, a band on the tyre.
struct WheelRing {
    /// (radius, x) from the outside inwards.
    std::vector<Vec2> profile;
    std::string finish = "rim";

    void Describe(auto& fields) {
        fields("profile", profile);
        fields("finish", finish);
        fields.Check(profile.size() > 1, "a ring needs two points or more");
    }
};

struct Spokes {
    int count = 5;
    /// From the hub outwards, each (radius, angle in degrees, width, x of the face).
    std::vector<Vec4> path;
    /// Adds each spoke's mirror image, which makes forks and meshes.
    bool forked = false;
    /// 0 makes a flat mark, such as a hole in a cover.
    float depth = 0.12f;
    std::string finish = "rim";

    void Describe(auto& fields) {
        fields("count", count);
        fields("path", path);
        fields("forked", forked);
        fields("depth", depth);
        fields("finish", finish);
    }
};

struct WheelDesign {
    std::string kind;
    /// The radius at which the tyre meets the rim.
    float rim = 0.7f;
    float lip = 0.06f;
    std::vector<WheelRing> rings;
    std::vector<Spokes> spokes;

    void Describe(auto& fields) {
        fields("kind", kind);
        fields("rim", rim);
        fields("lip", lip);
        fields("rings", rings);
        fields("spokes", spokes);
    }
};

/// Its first slot is the rim's.
Mesh BuildWheel(const WheelDesign& design, const Finishes& finishes);

/// A coarser wheel with the same face on both sides, which can be mounted on either side without turning it.
Mesh BuildTwoFacedWheel(const WheelDesign& design, const Finishes& finishes, int segments);

/// In a wheel's space, between its disc and its spokes.
Mesh BuildCaliper(const Finishes& finishes);

}  // namespace bake::cars
