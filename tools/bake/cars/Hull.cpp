/*
 * Builds the right half of a body as a grid of rings that runs from tail to nose. `Stations` picks
 * where the rings stand, `RingAt` draws them with equal numbers of points, and `EndRings` closes
 * both ends. Normals are computed on this closed shape, and only then do `OpenArch` and `SinkDeck`
 * move points to cut wheel wells and a hollow. The cells are shared out between skin and lining,
 * and the arch lips come last because they are fitted to the finished skin.
 */
#include "bake/cars/Hull.h"

#include <stdexcept>

#include "bake/cars/Grid.h"
#include "bake/cars/Skin.h"

namespace bake::cars {
namespace {

/// Away from arches and sections, stations stand about this far apart.
constexpr float plainPanel = 0.385f;
constexpr float shortestPanel = 0.09f;
// Both the thickness left around a hollow and the least height kept between a wheel well and the
// deck above it.
constexpr float hollowWall = 0.02f;
/// Room beside a tyre, for it to steer in.
constexpr float wellClearance = 0.1f;
constexpr float lipCreaseDegrees = 55;

/// Where an arch bends, in degrees above its axle.
constexpr float archAngles[] = {12, 31, 50, 70, 90, 110, 130, 149, 168};
/// From the shoulder inwards: a fraction of the shoulder's x, and of the way to the centre line's height.
constexpr Vec2 deck[] = {{0.72f, 0.55f}, {0.38f, 0.9f}, {0, 1}};

/// A ring of a station starts on the centre line below, and passes the foot and the head of the wheel well.
constexpr size_t wellHead = 2;
// Index 0 is the centre line and 1 the well's foot. The flank starts here and the deck's three
// points follow it, so a flank of six points puts the shoulder at 8 and makes rings of 12.
constexpr size_t sill = 3;

struct Station {
    float z;
    /// The height to which an arch opens the flank here; 0 away from the arches.
    float opening = 0;
    bool isHollow = false;
};

// A cubic through the rows, which must differ in z. An inner tangent is the harmonic mean of the
// slopes on either side: slopes of 1 and 3 give 1.5. Where they change sign or one is flat it is
// 0, which keeps the curve from overshooting a peak. Rows may descend in z, as the sections do,
// because the signs of `span` and the slopes cancel.
float SmoothColumn(std::span<const std::array<float, 5>> rows, size_t column, float z) {
    const auto slope = [&](size_t i) {
        return (rows[i + 1][column] - rows[i][column]) / (rows[i + 1][0] - rows[i][0]);
    };
    const auto tangent = [&](size_t i) {
        if (i == 0 || i + 1 == rows.size()) return slope(i == 0 ? 0 : i - 1);
        const float product = slope(i - 1) * slope(i);
        return product > 0 ? 2 * product / (slope(i - 1) + slope(i)) : 0;
    };
    size_t i = 0;
    while (i + 2 < rows.size() && z < rows[i + 1][0]) ++i;
    const float span = rows[i + 1][0] - rows[i][0], t = engine::InverseLerp(rows[i][0], rows[i + 1][0], z);
    return glm::mix(rows[i][column], rows[i + 1][column], t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (tangent(i) * (1 - t) - tangent(i + 1) * t);
}

/// The edge of an arch in (z, y), from front to rear.
std::vector<Vec2> ArchEdge(float axleZ, const HullDesign& design, const Axles& axles) {
    // Wheels stand on y = 0, so the axle is as high as the tyre's radius. With a radius of 0.42
    // and a gap of 0.06, the arch's radius is 0.48 and its point at 12 degrees lies about 0.47
    // ahead of the axle and 0.52 up. The first and last points drop to the floor. Needs
    // `design.arches` to be set.
    const float radius = axles.radius + design.arches->gap;
    std::vector<Vec2> edge{{axleZ + radius, SectionAt(design, axleZ + radius).floor}};
    for (float degrees : archAngles) {
        const float angle = glm::radians(degrees);
        edge.emplace_back(axleZ + radius * std::cos(angle), axles.radius + radius * std::sin(angle));
    }
    edge.emplace_back(axleZ - radius, SectionAt(design, axleZ - radius).floor);
    return edge;
}

/// From tail to nose.
std::vector<Station> Stations(const HullDesign& design, const Axles& axles) {
    // Until the sort below, index 0 is the nose and index 1 the tail, and the code in between
    // relies on that.
    std::vector<Station> stations{{design.sections.front()[0]}, {design.sections.back()[0]}};
    if (design.arches) {
        for (float axleZ : {axles.base / 2, -axles.base / 2}) {
            const std::vector<Vec2> edge = ArchEdge(axleZ, design, axles);
            if (edge.front().x >= stations[0].z || edge.back().x <= stations[1].z) {
                throw std::runtime_error("the hull's sections must reach past both wheel arches");
            }
            for (Vec2 point : edge) stations.push_back({point.x, point.y > axles.radius ? point.y : 0});
        }
    }
    // Arches bring their own stations, so others are refused there. Earlier stations win over
    // later ones, which is why the hollow comes first, then the sections, then the filling. A
    // `room` of 0 switches the nearness test off.
    const auto addClearOfArches = [&](float z, float room) {
        const bool isInArch =
            design.arches && std::abs(std::abs(z) - axles.base / 2) < axles.radius + design.arches->gap;
        const auto isNear = [&](const Station& other) { return std::abs(other.z - z) < room; };
        if (!isInArch && std::ranges::none_of(stations, isNear)) stations.push_back({z});
    };
    if (design.hollow) {
        // Two stations straddle each end of the hollow. With its front at -1 they stand at -0.99
        // and -1.01, and only the second is hollow, so the end wall drops within 0.02.
        for (float z : {design.hollow->x, design.hollow->y}) {
            addClearOfArches(z + hollowWall / 2, 0);
            addClearOfArches(z - hollowWall / 2, 0);
        }
    }
    for (const auto& section : design.sections) addClearOfArches(section[0], shortestPanel);
    // Tries a place every 0.09 but accepts it only when no station is within 0.385. In an open
    // stretch, stations therefore end up 0.45 apart.
    for (float z = stations[1].z; z < stations[0].z; z += shortestPanel) addClearOfArches(z, plainPanel);

    std::ranges::sort(stations, {}, &Station::z);
    for (Station& station : stations) {
        station.isHollow = design.hollow && station.z < design.hollow->x && station.z > design.hollow->y;
    }
    return stations;
}

Ring RingAt(const HullDesign& design, const Axles& axles, float z) {
    const Section section = SectionAt(design, z);
    const float sillX = design.flank.front().x * section.halfWidth;
    // The well's inner wall, clear of the rear tyre: a track of 1.7 and a width of 0.34 give 0.68,
    // less 0.1 makes 0.58. The cap keeps it inside the sill on a narrow body.
    const float wellX = std::min((axles.track - axles.widths.y) / 2 - wellClearance, sillX * 0.8f);
    // The well's foot and head coincide here, so the cell between them has no area until
    // `OpenArch` raises the head.
    Ring ring{{0, section.floor, z}, {wellX, section.floor, z}, {wellX, section.floor, z}};
    for (Vec2 point : design.flank) {
        ring.emplace_back(point.x * section.halfWidth, glm::mix(section.floor, section.shoulder, point.y), z);
    }
    const Vec3 shoulder = ring.back();
    for (Vec2 point : deck) ring.emplace_back(point.x * shoulder.x, glm::mix(shoulder.y, section.centre, point.y), z);
    return ring;
}

/// The rings that round an end off and close it, going outwards from `last`. `inner` lies a little before it.
std::vector<Ring> EndRings(const HullEnd& end, const Ring& last, const Ring& inner) {
    /// For each ring: how far it has turned the corner in degrees, and how much of the face is still open.
    constexpr Vec2 steps[] = {{32, 1}, {62, 1}, {90, 1}, {90, 0.55f}, {90, 0}};
    const float direction = glm::sign(last[0].z - inner[0].z);
    const float halfWidth = std::ranges::max(last, {}, &Vec3::x).x;
    const float halfHeight = (last.back().y - last.front().y) / 2;

    std::vector<Ring> rings;
    for (Vec2 step : steps) {
        const float reach = std::sin(glm::radians(step.x)), inset = 1 - std::cos(glm::radians(step.x));
        // The panels keep their slope into the rounding.
        const auto carried = [&](size_t i) {
            // Sideways and upward change per unit of z, so multiplying by a distance along z
            // continues the panel.
            const Vec3 slope = (last[i] - inner[i]) / std::abs(last[i].z - inner[i].z);
            return Vec2(last[i] + slope * reach * end.depth);
        };
        const Vec2 middle = (carried(0) + carried(last.size() - 1)) / 2.0f;
        // At 90 degrees the inset is 1, so a corner of 0.2 on a half width of 1 narrows the ring
        // to 0.8. The last step scales it to a single point on the centre line, the case that
        // `Shaded` treats as shrunk.
        const Vec2 scale = (1.0f - Vec2(end.corner / halfWidth, end.edge / halfHeight) * inset) * step.y;
        Ring& ring = rings.emplace_back();
        for (size_t i = 0; i < last.size(); ++i) {
            const Vec2 offset = (carried(i) - middle) * scale;
            const float across = offset.x / halfWidth;
            const float depth = end.depth + end.bow * (1 - across * across) - end.lean * offset.y;
            ring.emplace_back(middle + offset, last[i].z + direction * reach * depth);
        }
    }
    return rings;
}

/// Slides the flank's points that lie in an arch up to its edge, so the skin above keeps its shape and its light.
void OpenArch(Row& row, float height, size_t shoulder) {
    // With flank heights of 0.3, 0.4 and 0.6 and an arch at 0.5, the first two points both move to
    // halfway between 0.4 and 0.6. The cells between them collapse and are left out by
    // `AddPolygon`.
    size_t above = sill + 1;
    while (above < shoulder && row[above].position.y < height) ++above;
    const float t = engine::InverseLerp(row[above - 1].position.y, row[above].position.y, height);
    const Vertex edge = Mix(row[above - 1], row[above], t);
    for (size_t i = sill; i < above; ++i) row[i] = edge;
    row[wellHead].position.y = std::min(edge.position.y, row.back().position.y - hollowWall);
}

void SinkDeck(Row& row, float floor, size_t shoulder) {
    for (size_t i = shoulder + 1; i < row.size(); ++i) row[i].position.y = floor;
    // The first deck point moves out beside the shoulder to form the hollow's steep inner wall,
    // while the others spread its floor.
    row[shoulder + 1].position.x = row[shoulder].position.x - hollowWall;
    row[wellHead].position.y = std::min(row[wellHead].position.y, floor - hollowWall);
}

Mesh ArchLip(float axleZ, const HullDesign& design, const Axles& axles, const Mesh& skin) {
    const float width = design.arches->lip.x, standOut = design.arches->lip.y;
    std::vector<Ring> rows;
    for (Vec2 point : ArchEdge(axleZ, design, axles)) {
        // Points below the axle's height count as level with it, so the lip's feet point straight
        // forwards or back and not downwards.
        const Vec2 outwards = glm::normalize(Vec2(point.x - axleZ, std::max(point.y - axles.radius, 0.0f)));
        const auto at = [&](float x, float distance) {
            const Vec2 moved = point + outwards * distance;
            return Vec3(x, moved.y, moved.x);
        };
        const auto skinX = [&](float distance, float otherwise) {
            const auto hit = Cast(skin, {at(0, distance) + Vec3(0, 0.002f, 0), engine::worldRight});
            return hit ? hit->position.x : otherwise;
        };
        // Measured just outside the edge, because the skin has been opened inside it. The root is
        // then sunk 0.004 into the skin so that no gap shows.
        const float edgeX = skinX(0.005f, SectionAt(design, point.x).halfWidth);
        const float rootX = skinX(width, edgeX - 2 * width);
        rows.push_back({at(rootX - 0.004f, width), at(edgeX + standOut, width * 0.35f), at(edgeX + standOut, -0.012f),
                        at(edgeX - 0.06f, -0.012f)});
    }
    return Sheet(rows).Smooth(lipCreaseDegrees);
}

}  // namespace

Section SectionAt(const HullDesign& design, float z) {
    const auto column = [&](size_t index) { return SmoothColumn(design.sections, index, z); };
    return {column(1), column(2), column(3), column(4)};
}

Hull BuildHull(const HullDesign& design, const Axles& axles) {
    const std::vector<Station> stations = Stations(design, axles);
    const auto ringAt = [&](float z) { return RingAt(design, axles, z); };
    const float tailZ = stations.front().z, noseZ = stations.back().z;

    std::vector<Ring> rings = EndRings(design.tail, ringAt(tailZ), ringAt(tailZ + shortestPanel));
    // `EndRings` works outwards, but the grid has to start at the tail's outermost ring.
    std::ranges::reverse(rings);
    const size_t first = rings.size(), last = first + stations.size() - 1;
    for (const Station& station : stations) rings.push_back(ringAt(station.z));
    for (Ring& ring : EndRings(design.nose, ringAt(noseZ), ringAt(noseZ - shortestPanel))) rings.push_back(ring);

    // Must come before the arches and the hollow are cut, or the light on the flank would bend
    // around the openings.
    std::vector<Row> rows = Shaded(rings);
    const size_t shoulder = sill + design.flank.size() - 1;
    for (size_t i = first; i <= last; ++i) {
        const Station& station = stations[i - first];
        // The sill's own normal leans towards the floor. Weighting the next flank point three to
        // one turns it to the side, as the skin above needs.
        rows[i][sill].normal = engine::Normalized(rows[i][sill].normal + 3.0f * rows[i][sill + 1].normal);
        if (station.opening > 0) OpenArch(rows[i], station.opening, shoulder);
        if (station.isHollow) SinkDeck(rows[i], design.hollow->z, shoulder);
    }

    Hull hull;
    for (size_t i = 1; i < rows.size(); ++i) {
        const bool isBetweenStations = i > first && i <= last;
        // One hollow station is enough, so the end walls count as lining too.
        const bool isHollow = isBetweenStations && (stations[i - first].isHollow || stations[i - first - 1].isHollow);
        for (size_t column = 1; column < rows[i].size(); ++column) {
            const bool isLining = (isBetweenStations && column <= sill) || (isHollow && column > shoulder);
            AddCell(isLining ? hull.lining : hull.skin, rows[i - 1], rows[i], column);
        }
    }
    // The lining's points moved after their normals were made, so they are made afresh, with flat
    // facets.
    hull.lining.Smooth(0);
    if (design.arches) {
        for (float z : {axles.base / 2, -axles.base / 2}) hull.archLips.Append(ArchLip(z, design, axles, hull.skin));
    }
    return hull;
}

}  // namespace bake::cars
