/*
 * Reshapes closed 2D outlines and cuts them into convex pieces. Rounded, Frayed and Grown each
 * walk the corners with CornerOf and return a new outline, so they can be chained. ConvexPieces
 * turns its outline to run from +x towards +y, splits it into triangles unless it is convex, and
 * merges those again through Joined and IsConvex, whose sign test holds only for that direction.
 */
#include "bake/cars/Outline.h"

#include <optional>

#include "bake/mesh/Shapes.h"

namespace bake::cars {
namespace {

constexpr float tolerance = 1e-5f;

/// A corner, with its neighbours.
struct Corner {
    Vec2 before;
    Vec2 point;
    Vec2 after;
};

Corner CornerOf(const Outline& outline, size_t i) {
    // Adding the size before taking 1 keeps the unsigned index from wrapping: corner 0 of 4 gives
    // (0 + 4 - 1) % 4 = 3.
    return {outline[(i + outline.size() - 1) % outline.size()], outline[i], outline[(i + 1) % outline.size()]};
}

float Bend(Corner corner) {
    return SignedArea(std::array{corner.before, corner.point, corner.after});
}

bool IsConvex(const Outline& outline) {
    for (size_t i = 0; i < outline.size(); ++i) {
        if (Bend(CornerOf(outline, i)) < -tolerance) return false;
    }
    return true;
}

/// The two pieces as one, across an edge that they share in opposite directions; none if they share no edge.
std::optional<Outline> Joined(const Outline& a, const Outline& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        const Vec2 from = a[i], to = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            if (b[j] != to || b[(j + 1) % b.size()] != from) continue;
            Outline joined;
            // Goes round `a` from `to` to `from`, then adds what `b` has besides those two: two
            // triangles give 3 + 1 = 4 corners.
            for (size_t k = 1; k <= a.size(); ++k) joined.push_back(a[(i + k) % a.size()]);
            for (size_t k = 2; k < b.size(); ++k) joined.push_back(b[(j + k) % b.size()]);
            return joined;
        }
    }
    return std::nullopt;
}

}  // namespace

Outline Rectangle(Vec2 centre, Vec2 size) {
    const Vec2 low = centre - size / 2.0f, high = centre + size / 2.0f;
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

Outline Rounded(const Outline& outline, float radius, int steps) {
    if (radius <= 0) return outline;
    Outline rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Corner corner = CornerOf(outline, i);
        const auto setBack = [&](Vec2 neighbour) {
            const Vec2 edge = neighbour - corner.point;
            return engine::Normalized(edge) * std::min(radius, glm::length(edge) / 2);
        };
        // `steps` facets take `steps` + 1 points, and `steps` must not be 0. On a square corner
        // with radius 0.1 and two steps, the middle point lies 0.1 * (1 - 0.707) = 0.029 in from
        // both edges.
        for (int step = 0; step <= steps; ++step) {
            const float angle = engine::pi / 2 * static_cast<float>(step) / static_cast<float>(steps);
            const Vec2 point = corner.point + setBack(corner.before) * (1 - std::sin(angle)) +
                               setBack(corner.after) * (1 - std::cos(angle));
            const auto isNear = [&](Vec2 other) { return glm::distance(other, point) < 0.002f; };
            // On a short edge the cuts of both its corners meet in the middle and would leave the
            // same point twice.
            if (std::ranges::none_of(rounded, isNear)) rounded.push_back(point);
        }
    }
    return rounded;
}

Outline Frayed(const Outline& outline, float amount) {
    constexpr float pieceLength = 0.09f;
    constexpr float pushes[] = {0.7f, -0.5f, 0.1f, 1, 0.4f, -1, -0.3f, 0.8f, -0.7f, -0.2f, 0.5f};
    if (amount <= 0) return outline;
    Outline frayed;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Corner corner = CornerOf(outline, i);
        const Vec2 edge = corner.after - corner.point, across = engine::Normalized(Vec2(edge.y, -edge.x));
        const float pieces = std::ceil(glm::length(edge) / pieceLength);
        // Points go in the middle of the pieces, so the corners themselves drop out. An edge of
        // 0.2 has ceil(2.2) = 3 pieces, with points at 1/6, 1/2 and 5/6.
        for (float piece = 0.5f; piece < pieces; ++piece) {
            const float push = pushes[frayed.size() % std::size(pushes)] * amount;
            frayed.push_back(corner.point + edge * (piece / pieces) + across * push);
        }
    }
    return frayed;
}

Outline Grown(const Outline& outline, float distance) {
    constexpr float sharpestMitre = 0.3f;
    const float outwards = SignedArea(outline) > 0 ? distance : -distance;
    Outline grown;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [before, point, after] = CornerOf(outline, i);
        const Vec2 in = engine::Normalized(point - before), out = engine::Normalized(after - point);
        // Dividing by 1 + dot moves both edges by the full distance: a right angle gives (1, 1) /
        // 1. For turns beyond some 134 degrees the floor of 0.3 keeps the tip from shooting far
        // out, and the edges there move less.
        const Vec2 along = (in + out) / std::max(1 + glm::dot(in, out), sharpestMitre);
        grown.push_back(point + Vec2(along.y, -along.x) * outwards);
    }
    return grown;
}

// Joins the outline's triangles two at a time across the edges that they share, for as long as the join stays convex.
// Every piece is cut out of each hull triangle that it crosses, so a ragged outline left in its thin triangles would
// cut slivers by the hundred.
std::vector<Outline> ConvexPieces(Outline outline) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    if (IsConvex(outline)) return {outline};

    std::vector<Outline> pieces;
    for (const Triangle& triangle : Polygon(outline).triangles) {
        const auto& [a, b, c] = triangle.corners;
        pieces.push_back({a.position, c.position, b.position});
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            std::optional<Outline> joined = Joined(pieces[i], pieces[j]);
            if (!joined || !IsConvex(*joined)) continue;
            pieces[i] = std::move(*joined);
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
            // The grown piece may now fit one that was refused before, so the search starts again
            // at i + 1.
            j = i;
        }
    }
    return pieces;
}

}  // namespace bake::cars
