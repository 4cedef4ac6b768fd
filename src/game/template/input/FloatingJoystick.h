#pragma once

#include "engine/ui/PointerHandler.h"
#include "game/Prelude.h"

namespace tarnline::runner {

/// A stick that appears under the finger, anywhere in its rectangle. It takes touches only while the player may move.
class FloatingJoystick : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// At most 1 long, and zero while no finger is down.
    Vec2 Direction() const { return direction; }

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { LetGo(); }

    void SetAccepting(bool value);
    void LetGo();
    void Point(Vec2 newDirection);

    /// The ring, whose half width is the stick's reach, and the knob inside it.
    Handle<RectTransform> background;
    Handle<RectTransform> handle;

    Vec2 direction;
    bool accepting = false;
    bool held = false;
};

}  // namespace tarnline::runner
