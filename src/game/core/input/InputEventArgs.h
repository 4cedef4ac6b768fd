#pragma once

#include "game/Prelude.h"

namespace tarnline {

enum class InputPhase { BEGAN, MOVED, STATIONARY, ENDED };

/// A touch, as it travels on the bus. A listener reads only the fields that its publisher sets.
struct InputEventArgs {
    InputEventArgs(InputPhase phase, float magnitude) : inputPhase(phase), magnitude(magnitude) {}
    InputEventArgs(InputPhase phase, Vec2 normalizeVec) : inputPhase(phase), normalizeVec(normalizeVec) {}
    InputEventArgs(bool onMouseDown, bool onMouseHold, bool onMouseUp)
        : onMouseDown(onMouseDown), onMouseHold(onMouseHold), onMouseUp(onMouseUp) {}

    /// Game code publishes this to end a press that is under way, as if the finger had lifted.
    static InputEventArgs ForcedRelease() { return {false, false, true}; }

    InputPhase inputPhase = InputPhase::BEGAN;
    float magnitude = 0;
    float normalizeAxis = 0;
    Vec2 normalizeVec;
    bool onMouseDown = false;
    bool onMouseHold = false;
    bool onMouseUp = false;
};

}  // namespace tarnline
