#pragma once

#include "game/Prelude.h"

namespace tarnline::runner {

/// Moves the player's root, and the child that carries its sideways offset and its lean.
class PlayerMover {
public:
    PlayerMover() = default;
    PlayerMover(Handle<Transform> root, Handle<Transform> horizontalMoveTransform)
        : _transform(root), horizontalMoveTransform(horizontalMoveTransform) {}

    /// Sideways by `x`, within the road.
    void HorizontalMover(float x) const;
    /// Turns towards the stick, and walks the way that it faces.
    void JoystickMover(Vec2 direction, float speed) const;
    /// One physics step's worth.
    void ForwardMover(float speed) const;
    /// Adds to the heading, within limits in degrees either side of 0.
    void Direction(float inputX, float clampMin, float clampMax) const;
    Tween MoveToPoint(Handle<Transform> target, std::function<void()> onComplete) const;

private:
    Handle<Transform> _transform;
    Handle<Transform> horizontalMoveTransform;
};

}  // namespace tarnline::runner
