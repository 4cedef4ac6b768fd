/*
 * Turns the wheels of a car, either by a step on each call or by tweens that run by themselves.
 * The stepped methods leave the timing to the caller, while RotateForward starts endless turns and
 * stops them after a set time. A second, plain type turns a list of wheels about a world axis.
 */
#include "game/race/car/WheelRotater.h"

#include "engine/tween/TransformTweens.h"

namespace tarnline {

CONTENT_TYPE(WheelRotater);

void WheelRotater::Describe(Fields& fields) {
    fields("FR", FR)("FL", FL)("RR", RR)("RL", RL)("rotateAxis", rotateAxis)("carHeight", carHeight);
}

void WheelRotater::RotateUpdate(float speed) {
    SkidUpdateFront(speed);
    SkidUpdateRear(speed);
}

void WheelRotater::SkidUpdateRear(float speed) {
    for (const auto& wheel : {RR, RL}) {
        if (wheel) wheel->Rotate(WithAxis({}, rotateAxis, speed));
    }
}

void WheelRotater::SkidUpdateFront(float speed) {
    for (const auto& wheel : {FR, FL}) {
        if (wheel) wheel->Rotate(WithAxis({}, rotateAxis, speed));
    }
}

void WheelRotater::RotateForward(float time, Ease) {
    constexpr float turns = 3;
    for (const auto& wheel : {FR, FL, RR, RL}) {
        // With a time of 3 a turn takes one second, and the stop below comes after the third.
        if (wheel) RotateWheel(wheel, time / turns, Ease::Linear);
    }
    Invoke(&WheelRotater::StopInvoker, time);
}

void WheelRotater::RotateWheel(Handle<Transform> wheel, float time, Ease easing) const {
    tween::Kill(wheel);
    // Starting from zero makes the loop join up, as a full turn ends where it began.
    wheel->SetLocalEulerAngles({});
    tween::LocalRotate(wheel, WithAxis({}, rotateAxis, 360), time, Turn::Beyond360)
        .SetEase(easing)
        .SetLoops(Tween::forever)
        .OnComplete(&*wheel, [wheel] { wheel->SetLocalEulerAngles({}); });
}

void WheelRotater::StopWheels() {
    for (const auto& wheel : {FR, FL, RR, RL}) tween::Kill(wheel);
}

void WheelRotater::Rotate30Left(Handle<Transform> wheel, float angle, float time, int direction, Ease easing) {
    tween::Kill(wheel);
    // Steering out starts from straight ahead. With an angle of 0 the wheel keeps its present
    // position and turns back from there.
    if (angle != 0) wheel->SetLocalEulerAngles({});
    tween::LocalRotate(wheel, {0, static_cast<float>(direction) * angle, 0}, time).SetEase(easing);
}

void car::WheelRotater::RotateWheels(float speed, float deltaTime) const {
    // The pivot is the wheel's own position, so it spins without moving. Entries are not tested
    // for empty, so the list must hold real wheels.
    for (const auto& wheel : wheels) wheel->RotateAround(wheel->Position(), rotateAxis, speed * deltaTime);
}

}  // namespace tarnline
