/*
 * Tilts the body of a car for launches, braking, shifts and turns. Pitching moves one transform
 * and rolling another, so the two can run together without disturbing each other. The pitches go
 * through Pitch, which replaces the tween in progress and can bring the body level afterwards, and
 * Nod plays the short movement of a gear shift.
 */
#include "game/race/car/SuspensionController.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/GameUtil.h"

namespace tarnline {
namespace {

/// Of the range of the pitch.
constexpr float launchSquat = 0.33f;
constexpr float nodSeconds = 0.2f;
constexpr float nodReturnSeconds = 0.5f;
constexpr float squatSeconds = 12 * Time::fixedDelta;
constexpr float diveSeconds = 6 * Time::fixedDelta;
constexpr float realignSlowness = 4;

Tween Tilt(Handle<Transform> part, Axis axis, float degrees, float seconds) {
    // The other two angles are taken from the part as it stands now, and just the given axis gets
    // a new value.
    return tween::LocalRotate(part, WithAxis(part->LocalEulerAngles(), axis, degrees), seconds).SetEase(Ease::Linear);
}

}  // namespace

CONTENT_TYPE(SuspensionController);

void SuspensionController::Describe(Fields& fields) {
    fields("chasis", chasis)("skeleton", skeleton);
    fields("suspensionAxisVertical", suspensionAxisVertical)("suspensionAxisHorizontal", suspensionAxisHorizontal);
    fields("suspensionBounds", suspensionBounds)("suspensionBoundsVert", suspensionBoundsVert);
    fields("shiftUpRotation", shiftUpRotation)("shiftDownRotation", shiftDownRotation);
}

void SuspensionController::OnLaunch(float time, bool isRealign) {
    // With a time of 2 the squat takes one second and the return another. Without the return the
    // body stays tilted until something else moves it.
    Pitch(launchSquat, time / 2, isRealign ? std::optional(time / 2) : std::nullopt);
}

void SuspensionController::OnBrake(float time, bool isRealign) {
    Pitch(-launchSquat, time / 2, isRealign ? std::optional(time / 2) : std::nullopt);
}

void SuspensionController::DORotateVertical(float normValue) {
    // A dive takes half as long as a squat, and the return takes four times as long as the
    // movement before it: 24 physics steps after a dive, 48 after a squat.
    const float seconds = normValue < 0 ? diveSeconds : squatSeconds;
    Pitch(normValue, seconds, seconds * realignSlowness);
}

void SuspensionController::Pitch(float normValue, float seconds, std::optional<float> realignSeconds) {
    // The sign is turned round: with the default bounds a full squat of 1 becomes -6 degrees.
    const float degrees = -GameUtil::Normalize(normValue, -1, 1, suspensionBoundsVert.x, suspensionBoundsVert.y);
    // An earlier pitch must go first, or two tweens would pull at the same angle.
    tween::Kill(chasis);
    Tilt(chasis, suspensionAxisVertical, degrees, seconds).OnComplete(this, [this, realignSeconds] {
        if (realignSeconds) VerticalRealign(*realignSeconds);
    });
}

void SuspensionController::VerticalRealign(float time) {
    Tilt(chasis, suspensionAxisVertical, 0, time);
}

void SuspensionController::Nod(Vec3 rotation) {
    tween::LocalRotate(chasis, rotation, nodSeconds).OnComplete(this, [this] {
        tween::LocalRotate(chasis, {}, nodReturnSeconds);
    });
}

void SuspensionController::DORotateHorizontal(float normValue, float time) {
    tween::Kill(skeleton);
    // With the default bounds 0.5 is level and 0.75 rolls to 3.5 degrees.
    Tilt(skeleton, suspensionAxisHorizontal, Lerp(suspensionBounds.x, suspensionBounds.y, normValue),
         Time::fixedDelta * time);
}

}  // namespace tarnline
