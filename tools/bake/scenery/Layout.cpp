/*
 * Turns the layout of a part into one pose, colour index and brightness for each copy. LayOut asks
 * Spots for places round the layout's own origin, then adds the shared position, turn and scale
 * and a random share of each copy's own. Spots follows one arrangement and ignores the others. The
 * same dice pass by reference through every step, so the order of the draws shapes the result.
 */
#include "bake/scenery/Layout.h"

#include <stdexcept>

namespace bake::scenery {
namespace {

/// Flat markings lie just below the ground that cars and shadows use, each layer above the last.
constexpr float layerGap = 0.01f;
// This layer is at height 0, so layer 3 lies at (3 - 5) * 0.01 = -0.02.
constexpr int groundLayer = 5;
/// Each scattered copy takes the loneliest of so many spots, which spreads them without clumps.
constexpr int scatterCandidates = 6;
constexpr int scatterTries = 500;
constexpr float brightnessPerVariation = 0.2f;

struct Spot {
    Vec3 offset{0};
    float heading = 0;
    std::optional<size_t> index{};
};

// Centred on x and z, but rising from y = 0. In a row, x alone counts along all three axes of
// `step`: 3 copies at step (2, 1, 0) stand at (-2, 0, 0), (0, 1, 0) and (2, 2, 0).
std::vector<Spot> Grid(glm::ivec3 counts, Vec3 step, bool isRow) {
    std::vector<Spot> spots;
    for (int x = 0; x < counts.x; ++x) {
        for (int y = 0; y < counts.y; ++y) {
            for (int z = 0; z < counts.z; ++z) {
                const Vec3 cell = isRow ? Vec3(static_cast<float>(x)) : Vec3(x, y, z);
                const Vec3 middle = Vec3(counts.x - 1, 0, (isRow ? counts.x : counts.z) - 1) / 2.0f;
                spots.push_back({(cell - middle) * step, 0, x + y + z});
            }
        }
    }
    return spots;
}

std::vector<Spot> Circle(const Layout& layout, Dice& dice) {
    const Vec2 span = layout.span.value_or(Vec2(0, 360));
    // A full ring has as many gaps as copies, or the last would land on the first: 4 copies head
    // for 0, 90, 180 and 270. A given span fills both its ends: 4 copies from 0 to 90 head for 0,
    // 30, 60 and 90.
    const float gaps = static_cast<float>(layout.span ? std::max(layout.count - 1, 1) : layout.count);
    std::vector<Spot> spots;
    for (int i = 0; i < layout.count; ++i) {
        const float heading = engine::Lerp(span.x, span.y, static_cast<float>(i) / gaps);
        const float radius = dice.Between(layout.ring->x, layout.ring->y);
        spots.push_back({engine::AngleAxis(heading, engine::worldUp) * engine::worldForward * radius, heading, i});
    }
    return spots;
}

Vec3 FreePoint(const Layout& layout, Dice& dice) {
    for (int attempt = 0; attempt < scatterTries; ++attempt) {
        const Vec3 point{dice.Within(layout.scatter->x / 2), 0, dice.Within(layout.scatter->y / 2)};
        // `clear` is measured from the parent's origin, not from the middle of the scatter.
        if (glm::length(point + layout.at) >= layout.clear) return point;
    }
    throw std::runtime_error("'clear' leaves no room to scatter in");
}

std::vector<Spot> Scatter(const Layout& layout, Dice& dice) {
    std::vector<Spot> spots;
    for (int i = 0; i < layout.count; ++i) {
        Vec3 loneliest{0};
        // Lower than any distance, so the first candidate is taken even if it lies on another
        // copy.
        float mostRoom = -1;
        for (int candidate = 0; candidate < scatterCandidates; ++candidate) {
            const Vec3 point = FreePoint(layout, dice);
            float room = engine::infinity;
            for (const Spot& spot : spots) room = std::min(room, glm::distance(spot.offset, point));
            if (room > mostRoom) std::tie(loneliest, mostRoom) = std::pair(point, room);
        }
        spots.push_back({loneliest, 0, i});
    }
    return spots;
}

std::vector<Spot> Spots(const Layout& layout, Dice& dice) {
    if (layout.ring) return Circle(layout, dice);
    if (layout.scatter) return Scatter(layout, dice);
    if (layout.grid) return Grid(*layout.grid, layout.step, false);
    if (layout.count > 1) return Grid({layout.count, 1, 1}, layout.step, true);
    // This spot has no index, so the part keeps its parent's place in lists of colours.
    if (layout.places.empty()) return {Spot{}};
    std::vector<Spot> spots;
    for (Vec3 place : layout.places) spots.push_back({{place.x, 0, place.y}, place.z, spots.size()});
    return spots;
}

}  // namespace

std::vector<Copy> LayOut(const Layout& layout, Dice dice) {
    const float lift = static_cast<float>(layout.layer.value_or(groundLayer) - groundLayer) * layerGap;
    const float spin = layout.spin.value_or(layout.scatter ? 180 : 0);
    std::vector<Vec3> sides{Vec3(1)};
    if (layout.mirror != Mirror::None) sides.push_back(layout.mirror == Mirror::X ? Vec3(-1, 1, 1) : Vec3(1, 1, -1));

    std::vector<Copy> copies;
    for (Vec3 side : sides) {
        // Each side draws its spots anew, so a mirrored scatter is not an exact reflection.
        for (const Spot& spot : Spots(layout, dice)) {
            const Vec3 position = layout.at + spot.offset + engine::worldUp * lift;
            const Vec3 angles = layout.turn + engine::worldUp * (spot.heading + dice.Within(spin));
            const Vec3 scale = layout.scale * (1 + dice.Within(layout.vary));
            // The mirror stands on the left, so it flips the position and turn as well as the
            // shape.
            copies.push_back({Pose(Vec3(0), Vec3(0), side) * Pose(position, angles, scale), spot.index,
                              1 + dice.Within(layout.vary * brightnessPerVariation)});
        }
    }
    return copies;
}

}  // namespace bake::scenery
