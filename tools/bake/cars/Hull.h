#pragma once

#include <optional>

#include "bake/mesh/Mesh.h"

namespace bake::cars {

struct Axles {
    float base = 2.5f;
    /// Between the middles of an axle's tyres; 0 for a motorcycle.
    float track = 1.7f;
    float radius = 0.42f;
    /// Of a front and of a rear tyre.
    Vec2 widths{0.34f};

    void Describe(auto& fields) {
        fields("base", base);
        fields("track", track);
        fields("radius", radius);
        fields("widths", widths);
    }
};

/// How the nose or the tail closes, beyond the last section.
struct HullEnd {
    float depth = 0.18f;
    /// How far the rounding comes in from the sides, and from above and below.
    float corner = 0.2f;
    float edge = 0.07f;
    /// How much further the middle reaches than the corners.
    float bow = 0.08f;
    /// How far the face falls back for each unit that it climbs.
    float lean = 0;

    void Describe(auto& fields) {
        fields("depth", depth);
        fields("corner", corner);
        fields("edge", edge);
        fields("bow", bow);
        fields("lean", lean);
    }
};

struct Arches {
    /// Between tyre and body.
    float gap = 0.06f;
    /// The lip's width, and how far it stands out.
    Vec2 lip{0.09f, 0.035f};
    std::string finish = "paint";

    void Describe(auto& fields) {
        fields("gap", gap);
        fields("lip", lip);
        fields("finish", finish);
    }
};

/// The body up to its shoulders.
struct HullDesign {
    /// From nose to tail, each (z, floor, shoulder, height on the centre line, half width).
    std::vector<std::array<float, 5>> sections;
    /// From sill to shoulder, in fractions of the half width and of the way from floor to shoulder.
    std::vector<Vec2> flank{{0.93f, 0}, {0.985f, 0.2f}, {1, 0.55f}, {0.985f, 0.78f}, {0.94f, 0.93f}, {0.85f, 1}};
    HullEnd nose;
    HullEnd tail;
    /// None for a body that runs between its wheels.
    std::optional<Arches> arches;
    /// A load bed or a cockpit: its front z, its rear z and the height of its floor.
    std::optional<Vec3> hollow;

    void Describe(auto& fields) {
        fields("sections", sections);
        fields("flank", flank);
        fields("nose", nose);
        fields("tail", tail);
        fields("arches", arches);
        fields("hollow", hollow);
        const auto z = [](const auto& section) { return section[0]; };
        fields.Check(
            sections.size() >= 2 && std::ranges::adjacent_find(sections, std::less_equal(), z) == sections.end(),
            "a hull needs two sections or more, from nose to tail");
        fields.Check(flank.size() >= 2, "a flank needs two points or more");
    }
};

struct Section {
    float floor;
    float shoulder;
    float centre;
    float halfWidth;
};

/// The right half of a body. With its mirror image, the skin and the lining close a solid.
struct Hull {
    Mesh skin;
    /// The floor, the wheel wells and the hollow.
    Mesh lining;
    Mesh archLips;
};

/// Runs smoothly through the design's sections and never overshoots them.
Section SectionAt(const HullDesign& design, float z);

Hull BuildHull(const HullDesign& design, const Axles& axles);

}  // namespace bake::cars
