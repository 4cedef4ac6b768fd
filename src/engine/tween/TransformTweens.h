#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class Turn {
    /// Each angle takes the shorter way to its end.
    ShortWay,
    /// Each angle runs from its present value in [0, 360) to the very number given, so 720 is two turns.
    Beyond360,
};

/// A knock that dies away and leaves things as they were.
struct Punch {
    /// Swings a second; there are always at least two.
    int vibrato = 10;
    /// How far it swings to the other side, from 0 to 1.
    float elasticity = 1;
};

namespace tween {

// The transform is the target. One that names an axis writes only that axis.

Tween Move(Handle<Transform> transform, Vec3 end, float seconds);
Tween MoveX(Handle<Transform> transform, float end, float seconds);
Tween MoveY(Handle<Transform> transform, float end, float seconds);
Tween MoveZ(Handle<Transform> transform, float end, float seconds);

Tween LocalMove(Handle<Transform> transform, Vec3 end, float seconds);
Tween LocalMoveX(Handle<Transform> transform, float end, float seconds);
Tween LocalMoveY(Handle<Transform> transform, float end, float seconds);
Tween LocalMoveZ(Handle<Transform> transform, float end, float seconds);

Tween Scale(Handle<Transform> transform, Vec3 end, float seconds);
Tween Scale(Handle<Transform> transform, float end, float seconds);
Tween ScaleX(Handle<Transform> transform, float end, float seconds);
Tween ScaleY(Handle<Transform> transform, float end, float seconds);
Tween ScaleZ(Handle<Transform> transform, float end, float seconds);

Tween Rotate(Handle<Transform> transform, Vec3 degrees, float seconds, Turn turn = Turn::ShortWay);
Tween LocalRotate(Handle<Transform> transform, Vec3 degrees, float seconds, Turn turn = Turn::ShortWay);

// Punches are local. They and the jumps are linear unless set.

Tween PunchPosition(Handle<Transform> transform, Vec3 offset, float seconds, Punch punch = {});
Tween PunchRotation(Handle<Transform> transform, Vec3 degrees, float seconds, Punch punch = {});
Tween PunchScale(Handle<Transform> transform, Vec3 growth, float seconds, Punch punch = {});

/// In `hops` arcs, each `height` above the straight line.
Tween Jump(Handle<Transform> transform, Vec3 end, float height, int hops, float seconds);
Tween LocalJump(Handle<Transform> transform, Vec3 end, float height, int hops, float seconds);

Tween AnchorPos(Handle<RectTransform> rect, Vec2 end, float seconds);
Tween AnchorPosX(Handle<RectTransform> rect, float end, float seconds);
Tween AnchorPosY(Handle<RectTransform> rect, float end, float seconds);
Tween SizeDelta(Handle<RectTransform> rect, Vec2 end, float seconds);

}  // namespace tween
}  // namespace engine
