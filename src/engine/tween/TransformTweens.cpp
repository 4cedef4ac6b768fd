/*
 * Builds the tweens that drive a transform or a rect through its getters and setters. Whole
 * vectors go through `Property`, single components through `Axis`, and motions with a path of
 * their own through `Follow`, which asks `Turning`, `Punching` or `Hopping` for the value at each
 * eased amount. The closures keep a plain reference to the object, which is also the tween's
 * target, so the tween ends with it. The start value is read at the first write, after the delay.
 */
#include "engine/tween/TransformTweens.h"

namespace engine::tween {
namespace {

// Unscoped, so that they convert to the int that `Axis` indexes with.
enum { x, y, z };

// The accessors are template arguments, so the closures need to hold only the reference and the
// index.
template <auto get, auto set, class T>
Tween Axis(T& target, int axis, float end, float seconds) {
    // Reads the whole vector afresh at each write and replaces one component, so a tween on x and
    // another on y of the same position can run side by side.
    const auto write = [&target, axis](float value) {
        auto vector = (target.*get)();
        vector[axis] = value;
        (target.*set)(vector);
    };
    return To(
        &target, [&target, axis] { return (target.*get)()[axis]; }, write, end, seconds);
}

/// Writes `path(start, amount)`, where the start is what the transform had after the delay.
template <auto get, auto set, class Path>
Tween Follow(Transform& transform, float seconds, Path path) {
    // The start is kept inside the closure from one write to the next, hence `mutable`. It is read
    // once, so each lap of a loop departs from the same value.
    return Custom(&transform, seconds, [&transform, path, start = Vec3()](Progress progress) mutable {
        if (progress.first) start = (transform.*get)();
        (transform.*set)(path(start, progress.amount));
    });
}

// From 350 to 10 the short way is +20: halfway it writes 360, and at amount 1 `Blend` gives
// exactly 10, the number asked for and not 370. With `Beyond360` the same pair runs down through
// 180.
auto Turning(Vec3 end, Turn turn) {
    return [=](Vec3 start, double amount) {
        if (turn == Turn::Beyond360 || amount == 1) return Blend(start, end, amount);
        const Vec3 way{DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z)};
        return start + way * static_cast<float>(amount);
    };
}

/// Out to the full offset, and then from side to side, less far each time.
auto Punching(Vec3 offset, float seconds, Punch punch) {
    // With a single swing both ends of it would be 0 and nothing would move, so two is the least:
    // out and back.
    const int swings = std::max(2, SaturatingCast(static_cast<float>(punch.vibrato) * seconds));
    // The share of the offset at each turning point. It is 0 at the first and the last, so the
    // punch starts and ends on the start value. Five swings at elasticity 1 pass through 0, 1,
    // -0.8, 0.6, -0.4 and 0.
    const auto reach = [=](int turn) {
        if (turn <= 0 || turn >= swings) return 0.0f;
        const float left = 1 - static_cast<float>(turn - 1) / static_cast<float>(swings);
        return turn % 2 == 1 ? left : -left * Clamp01(punch.elasticity);
    };
    // Captures by value, since `offset` and `reach` are gone when the tween runs. With five
    // swings, amount 0.3 is 1.5 swings: turn 1, half way from 1 to -0.8, which is 0.1 of the
    // offset.
    return [=](Vec3 start, double amount) {
        const int turn = SaturatingCast(amount * swings);
        // Easing within each swing brings the motion to rest at every turning point instead of
        // reversing it at full speed.
        const float way = Eased(Ease::InOutSine, static_cast<float>(amount * swings - turn));
        return start + offset * Lerp(reach(turn), reach(turn + 1), way);
    };
}

auto Hopping(Vec3 end, float height, int hops) {
    return [=](Vec3 start, double amount) {
        // The part of the present hop that is done: of 3 hops, amount 0.5 is 1.5, the top of the
        // second. The parabola below is 1 there and 0 at both ends of a hop, so the last one lands
        // on `end` itself.
        const float hop = Repeat(static_cast<float>(amount * hops), 1);
        return Blend(start, end, amount) + worldUp * (4 * hop * (1 - hop) * height);
    };
}

}  // namespace

// Writes all components at each pass. Beside a `MoveX` on the same transform, whichever writes
// later in the frame decides x.
Tween Move(Handle<Transform> transform, Vec3 end, float seconds) {
    return Property(transform, &Transform::Position, &Transform::SetPosition, end, seconds);
}

Tween MoveX(Handle<Transform> transform, float end, float seconds) {
    return Axis<&Transform::Position, &Transform::SetPosition>(*transform, x, end, seconds);
}

Tween MoveY(Handle<Transform> transform, float end, float seconds) {
    return Axis<&Transform::Position, &Transform::SetPosition>(*transform, y, end, seconds);
}

Tween MoveZ(Handle<Transform> transform, float end, float seconds) {
    return Axis<&Transform::Position, &Transform::SetPosition>(*transform, z, end, seconds);
}

Tween LocalMove(Handle<Transform> transform, Vec3 end, float seconds) {
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds);
}

Tween LocalMoveX(Handle<Transform> transform, float end, float seconds) {
    return Axis<&Transform::LocalPosition, &Transform::SetLocalPosition>(*transform, x, end, seconds);
}

Tween LocalMoveY(Handle<Transform> transform, float end, float seconds) {
    return Axis<&Transform::LocalPosition, &Transform::SetLocalPosition>(*transform, y, end, seconds);
}

Tween LocalMoveZ(Handle<Transform> transform, float end, float seconds) {
    return Axis<&Transform::LocalPosition, &Transform::SetLocalPosition>(*transform, z, end, seconds);
}

Tween Scale(Handle<Transform> transform, Vec3 end, float seconds) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, seconds);
}

// All three components get the same end, but each leaves from its own start, so an uneven scale
// becomes even only on arrival.
Tween Scale(Handle<Transform> transform, float end, float seconds) {
    return Scale(transform, Vec3(end), seconds);
}

Tween ScaleX(Handle<Transform> transform, float end, float seconds) {
    return Axis<&Transform::LocalScale, &Transform::SetLocalScale>(*transform, x, end, seconds);
}

Tween ScaleY(Handle<Transform> transform, float end, float seconds) {
    return Axis<&Transform::LocalScale, &Transform::SetLocalScale>(*transform, y, end, seconds);
}

Tween ScaleZ(Handle<Transform> transform, float end, float seconds) {
    return Axis<&Transform::LocalScale, &Transform::SetLocalScale>(*transform, z, end, seconds);
}

// `Property` would blend the raw numbers and could take the long way round, so this goes through
// `Follow`.
Tween Rotate(Handle<Transform> transform, Vec3 degrees, float seconds, Turn turn) {
    return Follow<&Transform::EulerAngles, &Transform::SetEulerAngles>(*transform, seconds, Turning(degrees, turn));
}

Tween LocalRotate(Handle<Transform> transform, Vec3 degrees, float seconds, Turn turn) {
    return Follow<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(*transform, seconds,
                                                                                 Turning(degrees, turn));
}

// Linear, because `Punching` eases every swing itself; the default out-quad would crowd the swings
// into the first part.
Tween PunchPosition(Handle<Transform> transform, Vec3 offset, float seconds, Punch punch) {
    return Follow<&Transform::LocalPosition, &Transform::SetLocalPosition>(*transform, seconds,
                                                                           Punching(offset, seconds, punch))
        .SetEase(Ease::Linear);
}

// The degrees are added to the angles as they are, with no search for a shorter way.
Tween PunchRotation(Handle<Transform> transform, Vec3 degrees, float seconds, Punch punch) {
    return Follow<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(*transform, seconds,
                                                                                 Punching(degrees, seconds, punch))
        .SetEase(Ease::Linear);
}

// The growth is added, not multiplied: 0.2 on a scale of 2 peaks at 2.2.
Tween PunchScale(Handle<Transform> transform, Vec3 growth, float seconds, Punch punch) {
    return Follow<&Transform::LocalScale, &Transform::SetLocalScale>(*transform, seconds,
                                                                     Punching(growth, seconds, punch))
        .SetEase(Ease::Linear);
}

// Linear gives each hop the same time: 3 hops in 1.5 seconds take half a second each.
Tween Jump(Handle<Transform> transform, Vec3 end, float height, int hops, float seconds) {
    return Follow<&Transform::Position, &Transform::SetPosition>(*transform, seconds, Hopping(end, height, hops))
        .SetEase(Ease::Linear);
}

// The arc is added to the local position, so the height counts in local units.
Tween LocalJump(Handle<Transform> transform, Vec3 end, float height, int hops, float seconds) {
    return Follow<&Transform::LocalPosition, &Transform::SetLocalPosition>(*transform, seconds,
                                                                           Hopping(end, height, hops))
        .SetEase(Ease::Linear);
}

Tween AnchorPos(Handle<RectTransform> rect, Vec2 end, float seconds) {
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, seconds);
}

// `Axis` fits a `Vec2` as well, as long as the index is x or y.
Tween AnchorPosX(Handle<RectTransform> rect, float end, float seconds) {
    return Axis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(*rect, x, end, seconds);
}

Tween AnchorPosY(Handle<RectTransform> rect, float end, float seconds) {
    return Axis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(*rect, y, end, seconds);
}

Tween SizeDelta(Handle<RectTransform> rect, Vec2 end, float seconds) {
    return Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, seconds);
}

}  // namespace engine::tween
