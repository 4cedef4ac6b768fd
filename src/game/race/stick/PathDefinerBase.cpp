/*
 * Holds the gate as points that know their neighbours and the ways to the gears; GearStick follows
 * the stored ways, while GetNeighbour() works from the neighbours alone.
 */
#include "game/race/stick/PathDefinerBase.h"

#include "game/race/stick/Gear.h"

namespace tarnline {

CONTENT_TYPE(Bridge);

void PathDefinerBase::Path::Describe(Fields& fields) {
    fields("id", id)("path", path);
}

void PathDefinerBase::Describe(Fields& fields) {
    fields("paths", paths)("neighbours", neighbours);
}

Handle<PathDefinerBase> PathDefinerBase::GetNeighbour(Handle<Gear> gear) {
    const Handle<PathDefinerBase> goal = gear;
    for (const auto& neighbour : neighbours) {
        if (neighbour == goal) return neighbour;
        // Another gear is no way through, so the search looks past junctions only.
        if (neighbour->type == PathType::Gear) continue;
        if (std::ranges::count(neighbour->neighbours, goal) != 0) return neighbour;
        // Passing this point leaves it out: a junction that only leads back here does not count.
        if (neighbour->NeighboursType(this)) return this;
    }
    return {};
}

bool PathDefinerBase::NeighboursType(Handle<PathDefinerBase> definer) const {
    return std::ranges::any_of(
        neighbours, [&](const auto& neighbour) { return neighbour->type == PathType::Bridge && neighbour != definer; });
}

}  // namespace tarnline
