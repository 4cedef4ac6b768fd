/*
 * Turns a press and its drags into a direction, and moves the knob to match. The movement events
 * open and close the stick, and `held` marks a press that began while it was open, so drags from
 * any other press are ignored.
 */
#include "game/template/input/FloatingJoystick.h"

#include "engine/ui/RectTransform.h"
#include "game/core/events/EventManager.h"

namespace tarnline::runner {

CONTENT_TYPE(FloatingJoystick);

void FloatingJoystick::Describe(Fields& fields) {
    fields("background", background)("handle", handle);
    fields.Check(background && handle, "needs a background and a handle");
}

void FloatingJoystick::OnEnable() {
    background->gameObject->SetActive(accepting);
    Listen(EventManager::OnStartMovement, [this] { SetAccepting(true); });
    Listen(EventManager::OnStopMovement, [this] { SetAccepting(false); });
}

void FloatingJoystick::SetAccepting(bool value) {
    accepting = value;
    background->gameObject->SetActive(value);
    // Closing in mid-press zeroes the direction at once; the finger must be lifted and pressed
    // again to steer.
    if (!value) LetGo();
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event) {
    if (!accepting) return;
    held = true;
    background->SetPosition({event.position, 0});
    EventManager::instance->JoystickPointerDown();
}

void FloatingJoystick::OnDrag(const PointerEvent& event) {
    if (!held) return;
    const Vec2 pull = Vec2(background->InverseTransformPoint({event.position, 0})) / (background->Size() * 0.5f);
    // With a ring 200 wide the reach is 100: an offset of 50 gives 0.5, and one of 300 gives 3,
    // which is cut to 1. Dividing by at least 1 leaves short pulls as they are and avoids dividing
    // by zero.
    Point(pull / std::max(1.0f, glm::length(pull)));
}

void FloatingJoystick::LetGo() {
    // Clearing the flag as it is read lets the pointer-up event go out once per press, even when
    // the stick was closed before the finger rose.
    if (!std::exchange(held, false)) return;
    Point({});
    EventManager::instance->JoystickPointerUp();
}

void FloatingJoystick::Point(Vec2 newDirection) {
    direction = newDirection;
    handle->SetAnchoredPosition(direction * background->Size() * 0.5f);
}

}  // namespace tarnline::runner
