/*
 * Turns the pointer into a target x for the car, by way of a normalised scale where -1 and 1 are
 * the road's edges. A press notes its position and works out how many pixels reach each edge from
 * where the car is; while it is held, the offset from that position sets normalizedInput, which
 * GetInput maps back to road units. firstPosition and the bounds belong together: changing one
 * without the other makes the target jump. Two presses in quick succession raise nos, which stays
 * up until it is lowered from outside.
 */
#include "game/highway/input/InputController.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "game/core/util/GameUtil.h"

namespace tarnline::highway {
namespace {

/// A drag across 0.3 screen widths moves the target over half the road.
constexpr float sensitivityPerWidth = 0.6f * 0.5f;
constexpr float resetSeconds = 0.4f;

}  // namespace

CONTENT_TYPE(PlayerInputController);

// With a sensitivity of 300 and a car at 0.5, the bounds are -450 and 150: 150 pixels to the right
// reach the edge, and an offset of 0 lies three quarters of the way along, which is 0.5 again.
DragBounds DragBoundsAround(float v, float sensitivity) {
    return {-sensitivity - v * sensitivity, sensitivity - v * sensitivity};
}

bool DoubleTap::Press(double now, double window) {
    if (!one_click) {
        one_click = true;
        timer_for_double_click = now;
        return false;
    }
    if (now - timer_for_double_click <= window) {
        one_click = false;
        return true;
    }
    timer_for_double_click = now;
    return false;
}

void InputController::Describe(Fields& fields) {
    fields("sensitivity", sensitivity)("xMoveMax", xMoveMax)("xMoveMin", xMoveMin);
}

void InputController::Awake() {
    // Replaces whatever the field held, so that a drag covers the same share of any screen: 1000
    // pixels of width give 300.
    sensitivity = static_cast<float>(Screen::Width()) * sensitivityPerWidth;
}

float InputController::GetNormalizedCarLocation(float carX) const {
    return GameUtil::Normalize(carX, xMoveMin, xMoveMax, -1, 1);
}

float InputController::CarNormalizedX() const {
    return GetNormalizedCarLocation(transform->Position().x);
}

void InputController::RecomputeBounds() {
    const DragBounds bounds = DragBoundsAround(CarNormalizedX(), sensitivity);
    minS = bounds.minS;
    maxS = bounds.maxS;
}

void InputController::UpdateNormalizedInput() {
    backupNormInput = normalizedInput;
    normalizedInput = CarNormalizedX();
}

// Above 0 when the car is to the right of its target, and 0 once it has arrived.
float InputController::GetNormalizedEulerAngle() const {
    return CarNormalizedX() - normalizedInput;
}

// The same gap with its sign turned: target less car.
float InputController::GetBackupEulerAngle() const {
    return normalizedInput - CarNormalizedX();
}

void InputController::ResetNormInput() {
    // Two tweens on the same value would pull against each other.
    normTween.Kill();
    normTween = tween::To(this, normalizedInput, 0.0f, resetSeconds).SetEase(Ease::Linear);
}

void InputController::SetFirstPos(Vec2 firstPos) {
    firstPosition = firstPos;
    RecomputeBounds();
}

void PlayerInputController::Describe(Fields& fields) {
    InputController::Describe(fields);
    fields("doubleTapTime", doubleTapTime);
}

void PlayerInputController::Start() {
    UpdateNormalizedInput();
    // UpdateNormalizedInput has just put the target from before the start into the backup, so it
    // is set again to match the car.
    backupNormInput = normalizedInput;
}

PlayerInput PlayerInputController::GetInput() {
    const float v = CarNormalizedX();
    const auto& pointer = Input::Pointer();
    if (!inputsActive) {
        RecomputeBounds();
        // The bounds were just centred on the car, so an offset of 0 gives the car's own x, and
        // steering resumes from there without a jump.
        normalizedInput = GameUtil::Normalize(0, minS, maxS, -1, 1);
        pInput.carPos = transform->Position().x;
        pInput.nos = false;
        pInput.tap = false;
        // A press while the car holds its line is no start of a drag once inputs come back.
        if (pointer.pressed) dragging = false;
        return pInput;
    }

    if (pointer.pressed && pressFrame != Time::Frame()) {
        pressFrame = Time::Frame();
        if (doubleTap.Press(Time::Now(), doubleTapTime)) nos = true;
        firstPosition = pointer.position;
        nosFirstPosition = pointer.position;
        // Measured in pixels whatever the screen's height, so on a low screen every press steers.
        dragging = pointer.position.y < dragCeiling;
        if (dragging) {
            pInput.slideMagnitude = 0;
            // The bounds are taken at the press and kept through the drag. Recomputed as the car
            // moves, they would add the car's own motion to the finger's.
            const DragBounds bounds = DragBoundsAround(v, sensitivity);
            minS = bounds.minS;
            maxS = bounds.maxS;
        }
        tap = true;
    } else if (pointer.held && dragging) {
        dragPosition = pointer.position;
        backupNormInput = normalizedInput;
        pInput.slideMagnitude = pointer.position.x - firstPosition.x;
        // From the middle with a sensitivity of 300, 150 pixels to the right give 0.5, which on a
        // road from -4.8 to 4.8 becomes an x of 2.4.
        normalizedInput = GameUtil::Normalize(pInput.slideMagnitude, minS, maxS, -1, 1);
    } else if (pointer.released) {
        // normalizedInput is left alone, so the car still heads for the place where the finger let
        // go.
        pInput.slideMagnitude = 0;
        tap = false;
        dragging = false;
    }
    pInput.carPos = GameUtil::Normalize(normalizedInput, -1, 1, xMoveMin, xMoveMax);
    // Reading does not use the request up: it is reported on each call with inputs active until
    // UseNOS or ResetNOS.
    pInput.nos = nos;
    pInput.tap = tap;
    return pInput;
}

// Press position, target and bounds move together, so the finger's present place stands for the
// car's present x. The dragging flag stays as it is, and a finger that is down steers on.
void PlayerInputController::RealignInputBoundary() {
    backupNormInput = normalizedInput;
    firstPosition = Input::Pointer().position;
    normalizedInput = CarNormalizedX();
    RecomputeBounds();
}

}  // namespace tarnline::highway
