#pragma once

// What is fitted to a body once it has its shape. docs/art.md shows each of these in use.

#include <map>
#include <optional>

#include "bake/mesh/Mesh.h"

namespace bake::cars {

using engine::Vec4;

/// A material slot with a vertex colour.
struct Finish {
    std::string material;
    Color color;

    void Describe(auto& fields) {
        fields("material", material);
        fields("color", color);
    }
};

class Finishes {
public:
    void Describe(auto& fields) { fields("finishes", byName); }

    /// Throws when no finish has this name.
    Mesh Apply(Mesh mesh, const std::string& name) const;

private:
    std::map<std::string, Finish> byName;
};

/// `front` and `rear` are drawn in (x, y), `side` in (z, y), `top` in (x, z).
enum class View { front, rear, side, top };

/// A shape that is drawn in one of the four views and laid onto the skin: a lamp, a grille, a stripe, a seam.
struct Patch {
    View view = View::side;
    /// The shape is one of these three. A box is (centre, size).
    std::optional<Vec4> box;
    std::vector<Vec2> outline;
    std::vector<Vec2> line;
    float round = 0;
    /// How far the edge is frayed, as that of rust is.
    float ragged = 0;
    float lineWidth = 0.016f;
    std::string finish = "seam";
    float border = 0;
    std::string borderFinish = "black";
    int count = 1;
    Vec2 step{0};
    bool onCabin = false;
    /// 1 for the right side alone, -1 for the left, 0 for both.
    int side = 0;

    void Describe(auto& fields) {
        fields("view", view);
        fields("box", box);
        fields("outline", outline);
        fields("line", line);
        fields("round", round);
        fields("ragged", ragged);
        fields("lineWidth", lineWidth);
        fields("finish", finish);
        fields("border", border);
        fields("borderFinish", borderFinish);
        fields("count", count);
        fields("step", step);
        fields("onCabin", onCabin);
        fields("side", side);
        fields.Check(box || outline.size() > 2 || line.size() > 1, "a patch needs a box, an outline or a line");
    }
};

/// A level rail that hugs the skin: a bumper, a splitter, a skirt.
struct Band {
    /// One z wraps the nearer end of the car from there; two run along both sides between them.
    std::vector<float> from;
    float y = 0;
    float height = 0.1f;
    float out = 0.05f;
    std::string finish = "black";

    void Describe(auto& fields) {
        fields("from", from);
        fields("y", y);
        fields("height", height);
        fields("out", out);
        fields("finish", finish);
        fields.Check(from.size() == 1 || from.size() == 2, "a band runs from one z, or between two");
    }
};

/// A shape of its own, which is one of the first five fields.
struct Solid {
    std::optional<Vec3> box;
    std::optional<Vec3> ball;
    std::vector<Vec3> pipe;
    /// Rounded sections along z, each (z, y, half width, half height).
    std::vector<Vec4> pod;
    /// An outline in (z, y), given `width` along x.
    std::vector<Vec2> slab;
    /// Of a box's edges, or of a pipe.
    float radius = 0;
    float width = 0.03f;
    Vec3 at{0};
    Vec3 turn{0};
    /// Adds the same on the other side of the car.
    bool pair = false;
    std::string finish = "paint";

    void Describe(auto& fields) {
        fields("box", box);
        fields("ball", ball);
        fields("pipe", pipe);
        fields("pod", pod);
        fields("slab", slab);
        fields("radius", radius);
        fields("width", width);
        fields("at", at);
        fields("turn", turn);
        fields("pair", pair);
        fields("finish", finish);
        fields.Check(box || ball || pipe.size() > 1 || pod.size() > 1 || slab.size() > 2,
                     "a solid needs a box, a ball, a pipe, a pod or a slab");
    }
};

struct Dressing {
    std::vector<Patch> patches;
    std::vector<Band> bands;
    std::vector<Solid> solids;

    void Describe(auto& fields) {
        fields("patches", patches);
        fields("bands", bands);
        fields("solids", solids);
    }
};

Mesh BuildSolids(std::span<const Solid> solids, const Finishes& finishes);

}  // namespace bake::cars
