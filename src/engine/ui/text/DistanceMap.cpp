/*
 * Closed outlines become a map of signed distances, one byte a texel. The grid first gathers, edge
 * by edge, the squared distance to the nearest edge and the crossings of each row. A last sweep
 * from left to right adds up the crossings, which gives the sign, and turns each distance into a
 * level. An open outline would leave the count wrong from its gap to the end of the row.
 */
#include "engine/ui/text/DistanceMap.h"

namespace engine {
namespace {

struct Texel {
    float squaredDistance;
    /// How the count of outlines around a point changes from the texel on the left to this one.
    int windingStep = 0;
};

class Grid {
public:
    Grid(IVec2 size, float spread)
        : size(size), spread(spread), texels(static_cast<size_t>(size.x * size.y), {spread * spread}) {}

    Texel& At(int x, int y) { return texels[static_cast<size_t>(y * size.x + x)]; }

    /// The edge's ends count from the centre of the first texel.
    void MeasureAround(Vec2 from, Vec2 to) {
        // Texels farther off than `spread` already hold the largest distance, so the edge can't
        // change them.
        const IVec2 low = glm::max(IVec2(glm::min(from, to) - spread), 0);
        const IVec2 high = glm::min(IVec2(glm::max(from, to) + spread), size - 1);
        const Vec2 along = to - from;
        // The lower bound keeps an edge of no length from dividing by zero; it is then measured as
        // a point.
        const Vec2 projector = along / std::max(glm::dot(along, along), 1e-9f);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 offset = Vec2(x, y) - from;
                const Vec2 away = offset - along * Clamp01(glm::dot(offset, projector));
                At(x, y).squaredDistance = std::min(At(x, y).squaredDistance, glm::dot(away, away));
            }
        }
    }

    void MarkCrossings(Vec2 from, Vec2 to) {
        // The lower end counts and the upper doesn't, so a row on which two edges meet is crossed
        // once: an edge from 2.3 to 5 marks rows 3 and 4, and the next one upwards from 5 begins
        // with row 5. A level edge marks none.
        const IVec2 rows = glm::ceil(Vec2(std::min(from.y, to.y), std::max(from.y, to.y)));
        for (int y = rows.x; y < rows.y; ++y) {
            const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, static_cast<float>(y)));
            At(static_cast<int>(std::ceil(x)), y).windingStep += to.y > from.y ? 1 : -1;
        }
    }

private:
    IVec2 size;
    float spread;
    std::vector<Texel> texels;
};

}  // namespace

DistanceMap::DistanceMap(std::span<const Edge> edges, float spread) {
    Rect bounds{Vec2(infinity), Vec2(-infinity)};
    // In a closed outline each end is also the start of another edge, so the starts suffice.
    for (const Edge& edge : edges) bounds = {glm::min(bounds.min, edge.from), glm::max(bounds.max, edge.from)};
    origin = glm::floor(bounds.min - spread);
    size = IVec2(glm::ceil(bounds.max + spread)) - origin;

    Grid grid(size, spread);
    const Vec2 firstCentre = Vec2(origin) + 0.5f;
    for (const Edge& edge : edges) {
        grid.MeasureAround(edge.from - firstCentre, edge.to - firstCentre);
        grid.MarkCrossings(edge.from - firstCentre, edge.to - firstCentre);
    }

    levels.reserve(static_cast<size_t>(size.x * size.y));
    for (int y = size.y - 1; y >= 0; --y) {
        int winding = 0;
        for (int x = 0; x < size.x; ++x) {
            winding += grid.At(x, y).windingStep;
            const float depth = std::sqrt(grid.At(x, y).squaredDistance) * (winding != 0 ? 1.0f : -1.0f);
            // With a spread of 14, a depth of 7 lies at 0.75 of the range and is stored as 191.
            levels.push_back(static_cast<uint8_t>(std::lround(255 * InverseLerp(-spread, spread, depth))));
        }
    }
}

}  // namespace engine
