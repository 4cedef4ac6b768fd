#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace engine {

/// A box, a sphere, or with neither extents nor radius a point.
struct ColliderForm {
    Vec3 halfExtents;
    float radius = 0;

    bool operator==(const ColliderForm&) const = default;
};

struct PlacedForm {
    ColliderForm form;
    Vec3 position;
    Quat rotation;

    Bounds WorldBounds() const;
};

struct SweepHit {
    /// The share of the motion that lies before the touch. It is 0 only for forms that overlap from the start.
    float fraction = 0;
    /// Of the form that stands still.
    Vec3 normal;
};

/// Forms nearer than this touch.
inline constexpr float touchDistance = 1e-3f;

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

bool Overlap(const PlacedForm& a, const PlacedForm& b);

/// The first touch of `moving`, on a straight way and without turning.
std::optional<SweepHit> Sweep(PlacedForm moving, Vec3 motion, const PlacedForm& still);

}  // namespace engine
