/*
 * Builds the upper body of a car from a few level sections. Each section becomes a ring of points
 * round the right half, more rings close the roof, and neighbouring rings are joined cell by cell,
 * which needs the same number of points in the same order in each. Windows, posts and glints are
 * not cut from that mesh: they are patches drawn in a front, rear or side view. They take their
 * edges from the same levels and corner measures as the rings, so a change to one must suit the
 * other.
 */
#include "bake/cars/Cabin.h"

#include "bake/cars/Grid.h"
#include "bake/cars/Outline.h"
#include "bake/mesh/Shapes.h"

namespace bake::cars {
namespace {

constexpr float cornerRadius = 0.13f;
constexpr float frameWidth = 0.022f;
constexpr float postWidth = 0.07f;
constexpr float paneRounding = 0.07f;
/// Between a window and the shoulder below it.
constexpr float sillHeight = 0.07f;
/// The sides draw in by this fraction towards the pillars.
constexpr float barrel = 0.035f;

/// One level of the cabin.
struct Level {
    float y;
    float front;
    float rear;
    float halfWidth;
};

Level LevelAt(const CabinDesign& design, float y) {
    const std::vector<Vec4>& rows = design.sections;
    // Stops at the last pair of rows, so `i + 1` is valid as long as there are two sections. With
    // sections at 0.8, 1.0 and 1.4, a `y` of 1.1 lies in the second pair, a quarter of the way up.
    size_t i = 0;
    while (i + 2 < rows.size() && y > rows[i + 1][0]) ++i;
    const Vec4 row = glm::mix(rows[i], rows[i + 1], engine::InverseLerp(rows[i][0], rows[i + 1][0], y));
    return {y, row[1], row[2], row[3]};
}

/// From the middle of the windscreen round the right side to the middle of the rear window.
Ring RingAt(const Level& level, Vec2 bow) {
    // With a half width of 0.7, the pillar stands at 0.6755 and the flat of the pane ends 0.13
    // further in, at 0.5455.
    const float pillarX = level.halfWidth * (1 - barrel), paneX = pillarX - cornerRadius;
    // Five points from the centre line out to the pillar and round its corner. `way` is 1 at the
    // front and -1 at the rear, so that `reach` always points away from the cabin.
    const auto quarter = [&](float z, float reach, float way) {
        return Ring{{0, level.y, z + way * reach},
                    {paneX * 0.55f, level.y, z + way * reach * 0.76f},
                    {paneX, level.y, z + way * reach * 0.15f},
                    {pillarX - cornerRadius * 0.3f, level.y, z - way * cornerRadius * 0.25f},
                    {pillarX, level.y, z - way * cornerRadius}};
    };
    Ring ring = quarter(level.front, bow.x, 1);
    // These two take the full half width, not the pillar's, which is what gives the sides their
    // bulge.
    for (float t : {0.36f, 0.64f}) ring.emplace_back(level.halfWidth, level.y, glm::mix(level.front, level.rear, t));
    const Ring rear = quarter(level.rear, bow.y, -1);
    // The rear quarter also runs from the centre outwards, so it is added backwards to carry the
    // ring on. That makes 5 + 2 + 5 = 12 points.
    ring.insert(ring.end(), rear.rbegin(), rear.rend());
    return ring;
}

/// Carries each wall on in its own direction and bends it over to a ridge on the centre line.
std::vector<Ring> RoofRings(const Ring& eaves, const Ring& below, float dome) {
    const float middleZ = (eaves.front().z + eaves.back().z) / 2, top = eaves[0].y + dome;
    std::vector<Ring> rings;
    // Steps along a cubic Bézier curve from eaves to ridge. 0 is left out because the eaves are
    // already a ring; at 1 every point lies on the centre line.
    for (float t : {0.17f, 0.42f, 0.75f, 1.0f}) {
        Ring& ring = rings.emplace_back();
        for (size_t i = 0; i < eaves.size(); ++i) {
            const Vec3 wall = eaves[i] - below[i];
            // Stretches the wall's slope until it has risen 0.85 of the dome: with a dome of 0.1
            // and a wall 0.2 high the factor is 0.425. Two sections at the same height would
            // divide by zero here, which the check in `CabinDesign` rules out.
            const Vec3 knee = eaves[i] + wall * (dome * 0.85f / wall.y);
            const Vec3 ridge(0, top, glm::mix(middleZ, knee.z, 0.15f));
            const Vec3 crest(knee.x * 0.7f, top, glm::mix(ridge.z, knee.z, 0.7f));
            const float s = 1 - t;
            ring.push_back(s * s * s * eaves[i] + 3 * s * s * t * knee + 3 * s * t * t * crest + t * t * t * ridge);
        }
    }
    return rings;
}

/// The levels at which a window from `low` to the eaves bends.
std::vector<Level> WindowLevels(const CabinDesign& design, float low) {
    std::vector<Level> levels{LevelAt(design, low)};
    for (Vec4 section : design.sections) {
        // Skips a section whose corner would come closer to the sill than the rounding reaches:
        // for a `low` of 0.9, one at 0.95 is dropped and one at 1.0 is kept.
        if (section[0] > low + paneRounding) levels.push_back(LevelAt(design, section[0]));
    }
    return levels;
}

Patch Pane(const CabinDesign& design, View view, Outline corners) {
    Patch pane;
    pane.view = view;
    // The hull puts the corners in order, so callers may add them in any, as the left and right
    // pairs of `EndWindow` are.
    pane.outline = ConvexHull(std::move(corners));
    pane.round = paneRounding;
    pane.finish = "glass";
    pane.border = frameWidth;
    pane.borderFinish = design.frameFinish;
    pane.onCabin = true;
    return pane;
}

Patch EndWindow(const CabinDesign& design, View view, float low) {
    Outline corners;
    for (const Level& level : WindowLevels(design, low)) {
        // At a half width of 0.7 the edge lies at 0.565, just past the flat of the pane and well
        // short of the pillar at 0.6755.
        const float x = level.halfWidth * (1 - barrel) - cornerRadius * 0.85f;
        corners.insert(corners.end(), {{x, level.y}, {-x, level.y}});
    }
    return Pane(design, view, corners);
}

/// A slanting streak of sky across the windscreen, as a cartoonist would draw it.
Patch Glint(const CabinDesign& design, float low, float x, float width) {
    constexpr float slant = 0.28f;
    const float high = design.sections.back()[0];
    Patch glint;
    glint.view = View::front;
    glint.outline = {{x, low}, {x + width, low}, {x + width + slant, high}, {x + slant, high}};
    glint.finish = "glint";
    glint.onCabin = true;
    glint.side = 1;
    return glint;
}

Patch SideWindow(const CabinDesign& design, const HullDesign& hull) {
    // The front is towards positive z, so this edge moves back from the pillar and the rear one
    // moves forward, each by the corner and its pillar's width.
    const auto frontEdge = [&](const Level& level) { return level.front - cornerRadius - design.pillars.x; };
    const auto rearEdge = [&](const Level& level) { return level.rear + cornerRadius + design.pillars.y; };
    const auto sillAt = [&](float z) { return SectionAt(hull, z).shoulder + sillHeight; };
    const Level base = LevelAt(design, design.sections[0][0]);
    Outline corners;
    // The sill follows the hull's shoulder, which may differ between the ends, so each end finds
    // its own lowest level. The z for that lookup comes from the bottom section, as the sill's
    // height is not known yet.
    for (const Level& level : WindowLevels(design, sillAt(frontEdge(base)))) {
        corners.emplace_back(frontEdge(level), level.y);
    }
    for (const Level& level : WindowLevels(design, sillAt(rearEdge(base)))) {
        corners.emplace_back(rearEdge(level), level.y);
    }
    return Pane(design, View::side, corners);
}

Patch Post(const CabinDesign& design, const HullDesign& hull, float z) {
    const float low = SectionAt(hull, z).shoulder + sillHeight - frameWidth, high = design.sections.back()[0];
    Patch post;
    post.view = View::side;
    // Starts a frame's width below the sill to overlap the window's border, and leans back by 0.07
    // on its way up.
    post.line = {{z, low}, {z - postWidth, high}};
    post.lineWidth = postWidth;
    post.finish = "black";
    post.onCabin = true;
    return post;
}

std::vector<Solid> Mirrors(const CabinDesign& design, const HullDesign& hull) {
    const float z = design.sections[0][1] - 0.42f;
    const Section section = SectionAt(hull, z);
    const Vec3 place(design.sections[0][3] + 0.17f, section.shoulder + 0.13f, z);
    Solid shell, glass, stalk;
    shell.box = Vec3(0.23f, 0.14f, 0.11f);
    shell.radius = 0.04f;
    shell.at = place;
    shell.finish = design.mirrorFinish;
    glass.box = Vec3(0.16f, 0.08f, 0.02f);
    glass.at = place - Vec3(0, 0, 0.05f);
    glass.finish = "chrome";
    stalk.box = Vec3(0.22f, 0.04f, 0.06f);
    stalk.at = place - Vec3(0.14f, 0.07f, 0);
    stalk.turn = {0, 0, 25};
    stalk.finish = "black";
    shell.pair = glass.pair = stalk.pair = true;
    return {shell, glass, stalk};
}

}  // namespace

Cabin BuildCabin(const CabinDesign& design, const HullDesign& hull) {
    std::vector<Ring> rings;
    for (Vec4 section : design.sections) rings.push_back(RingAt(LevelAt(design, section[0]), design.bow));
    // The ring of the last section, where walls end and the roof starts. The roof also needs the
    // ring below it for the slope of the walls.
    const size_t eaves = rings.size() - 1;
    for (Ring& ring : RoofRings(rings[eaves], rings[eaves - 1], design.dome)) rings.push_back(ring);

    Cabin cabin;
    const std::vector<Row> rows = Shaded(rings);
    for (size_t i = 1; i < rows.size(); ++i) {
        for (size_t column = 1; column < rows[i].size(); ++column) {
            // With three sections `eaves` is 2, so rows 1 and 2 go to the walls and the four roof
            // rows, 3 to 6, to the roof.
            AddCell(i > eaves ? cabin.roof : cabin.walls, rows[i - 1], rows[i], column);
        }
    }

    const Vec4 base = design.sections[0];
    // The hull's centre line may lie below the cabin's bottom, where there is no wall to carry a
    // window, so the higher of the two counts.
    const auto deckAt = [&](float z) { return std::max(SectionAt(hull, z).centre, base[0]) + sillHeight / 2; };
    cabin.windows = {EndWindow(design, View::front, deckAt(base[1])),
                     EndWindow(design, View::rear, std::max(deckAt(base[2]), design.rearSill)),
                     SideWindow(design, hull)};
    cabin.windows.push_back(Glint(design, deckAt(base[1]), 0, 0.13f));
    cabin.windows.push_back(Glint(design, deckAt(base[1]), 0.18f, 0.04f));
    for (float z : design.posts) cabin.windows.push_back(Post(design, hull, z));
    cabin.mirrors = Mirrors(design, hull);
    return cabin;
}

}  // namespace bake::cars
