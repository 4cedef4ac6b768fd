#pragma once

#include <optional>

#include "engine/scene/Transform.h"

namespace engine {

class CameraDolly;

/// What a camera sees.
struct Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
};

/// A place to film from. The enabled one with the highest priority drives the camera that has a `CameraBrain`.
///
/// Without targets its shot is its own transform, so it can be parented, tweened and turned like any object.
class VirtualCamera : public Component {
public:
    void Describe(Fields& fields) override;

    Shot CurrentShot() const;

    /// On a tie, the camera that leads keeps the lead.
    int priority = 0;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// How long the blend to this camera takes, where it differs from the brain's. 0 cuts.
    std::optional<float> blendSeconds;

    /// A new target is reached at once. With none, the camera stays where it is.
    Handle<Transform> follow;
    Vec3 followOffset;
    /// Whether the offset and the damping are in the target's axes, and not the world's.
    bool turnsWithTarget = false;
    /// Along each axis, the seconds in which the camera closes 99% of its lag.
    Vec3 damping;

    Handle<Transform> lookAt;
    /// From the target to the point that is looked at, in the world's axes.
    Vec3 lookOffset;
    float lookDamping = 0;

    /// Moves the finished shot along the camera's own axes, without turning it or touching the transform.
    Vec3 offset;

private:
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;

    void Track(float deltaTime);
    void Follow(float deltaTime);
    void Aim(float deltaTime);

    Handle<CameraDolly> dolly;
    Handle<Transform> followed;
    Handle<Transform> aimedAt;
    /// Kept apart from the transform, which a parent may drag along.
    Vec3 dampedPosition;
};

}  // namespace engine
