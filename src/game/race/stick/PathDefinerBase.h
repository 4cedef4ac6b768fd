#pragma once

#include "game/Prelude.h"

namespace tarnline {

class Gear;

/// A point of the gear stick's gate.
class PathDefinerBase : public Component {
public:
    enum class PathType { Bridge, Gear };

    /// The way from this point to one gear.
    struct Path {
        /// That gear's `gearID`.
        int id = 0;
        /// In travel order, ending at the gear.
        std::vector<Handle<PathDefinerBase>> path;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// The gear itself or the junction beside it, if either is a neighbour; this point, if the way leads on through
    /// further junctions; else nothing.
    Handle<PathDefinerBase> GetNeighbour(Handle<Gear> gear);
    /// Whether a junction other than `definer` is a neighbour.
    bool NeighboursType(Handle<PathDefinerBase> definer) const;

    std::vector<Path> paths;
    std::vector<Handle<PathDefinerBase>> neighbours;
    PathType type;

protected:
    explicit PathDefinerBase(PathType type) : type(type) {}
};

/// A junction of the gate.
class Bridge : public PathDefinerBase {
public:
    Bridge() : PathDefinerBase(PathType::Bridge) {}
};

}  // namespace tarnline
