#include "engine/physics/Geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/Bullet.h"

namespace engine {
namespace {

struct Gap {
    float width;
    /// From the second form towards the first.
    Vec3 normal;
};

/// From `b` towards `a`, between their nearest points. Zero when they overlap.
Vec3 NearestDirection(const PlacedForm& a, const PlacedForm& b) {
    // Without margins, corners are sharp and a sphere is its centre.
    btBoxShape coreA(ToBullet(a.form.halfExtents));
    btBoxShape coreB(ToBullet(b.form.halfExtents));
    coreA.setMargin(0);
    coreB.setMargin(0);

    // Measured from one of them, which keeps the precision far down a track.
    btGjkEpaSolver2::sResults result;
    const bool apart =
        btGjkEpaSolver2::Distance(&coreA, ToBullet(Vec3(0), a.rotation), &coreB,
                                  ToBullet(b.position - a.position, b.rotation), btVector3(1, 0, 0), result);
    return apart ? Normalized(a.rotation * FromBullet(result.normal)) : Vec3(0);
}

float ReachAlong(Vec3 axis, const PlacedForm& placed) {
    return glm::dot(glm::abs(axis * placed.rotation), placed.form.halfExtents) + placed.form.radius;
}

/// Empty when the forms touch.
std::optional<Gap> GapBetween(const PlacedForm& a, const PlacedForm& b) {
    std::optional<Gap> widest;
    const auto measure = [&](Vec3 axis) {
        const float apart = glm::dot(a.position - b.position, axis);
        const float width = std::abs(apart) - ReachAlong(axis, a) - ReachAlong(axis, b);
        if (width > (widest ? widest->width : touchDistance)) widest = {width, apart < 0 ? -axis : axis};
    };
    // Bullet's answer is a little off beside a long face, enough to step through a thin one. So it only proposes a
    // direction, as the faces do, and the gap along each is measured exactly.
    for (const Vec3 axis : {worldRight, worldUp, worldForward}) {
        measure(b.rotation * axis);
        measure(a.rotation * axis);
    }
    measure(NearestDirection(a, b));
    return widest;
}

}  // namespace

Bounds PlacedForm::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach(form.radius);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * form.halfExtents[axis];
    return {position - reach, position + reach};
}

bool Overlap(const PlacedForm& a, const PlacedForm& b) {
    return !GapBetween(a, b);
}

// Convex forms cannot touch before a gap between them has closed, so each round goes that far.
std::optional<SweepHit> Sweep(PlacedForm moving, Vec3 motion, const PlacedForm& still) {
    constexpr int maxRounds = 32;
    const Vec3 start = moving.position;
    SweepHit hit;
    for (int round = 0; round < maxRounds; ++round) {
        const std::optional<Gap> gap = GapBetween(moving, still);
        if (!gap) break;
        const float approach = -glm::dot(motion, gap->normal);
        if (approach * (1 - hit.fraction) < gap->width) return std::nullopt;
        hit = {hit.fraction + gap->width / approach, gap->normal};
        moving.position = start + motion * hit.fraction;
    }
    return hit;
}

}  // namespace engine
