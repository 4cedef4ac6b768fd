#pragma once

#include "engine/assets/Calls.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

/// Turns the touches on its object into events, and into calls bound in the scene.
class EventTrigger : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    Event<const PointerEvent&> onDown;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onUp;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnPointerUp(const PointerEvent& event) override;

    Calls downCalls;
    Calls upCalls;
};

}  // namespace engine
