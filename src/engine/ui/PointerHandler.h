#pragma once

#include "engine/math/Math.h"

namespace engine {

/// In pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    /// Since the frame before.
    Vec2 delta;
    Vec2 pressPosition;
};

/// A component with this base hears the touches that land on its object, or below it where nothing nearer listens.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// In each frame in which the pointer moves, wherever it is by then.
    virtual void OnDrag(const PointerEvent&) {}
    /// Ends every press, also one that a scroll view has taken over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the pointer is still on the object and nothing has scrolled.
    virtual void OnClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace engine
