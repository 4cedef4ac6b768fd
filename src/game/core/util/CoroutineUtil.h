#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Runs out while the game is paused too. A delay of 0 costs no frame.
Routine WaitForRealTime(float delay);

/// Small routines for a component to run. A callback is only as safe as its host: host it on what it touches.
struct CoroutineUtil {
    static Routine WaitForEndOfFrame();
    static Routine WaitAndDo(float time, std::function<void()> callback);
    static Routine WaitUntil(std::function<bool()> condition, std::function<void()> callback);
    static Routine WaitForRealTime(float delay) { return tarnline::WaitForRealTime(delay); }
};

}  // namespace tarnline
