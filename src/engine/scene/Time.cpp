/*
 * Advances game time by scaled frames and deals out physics steps as that time reaches them.
 */
#include "engine/scene/Time.h"

namespace engine {

void Time::BeginFrame() {
    ++frame;
    now += static_cast<double>(scale) / framesPerSecond;
    delta = frameDelta = scale * unscaledDelta;
}

bool Time::BeginFixedStep() {
    constexpr double stepsPerSecond = 50;
    // At scale 1 the first step, at 0.02, is due in frame 2: 1/60 is too early, 2/60 is past it.
    const bool due = static_cast<double>(fixedSteps + 1) / stepsPerSecond <= now + tolerance;
    fixedSteps += due;
    delta = due ? fixedDelta : frameDelta;
    return due;
}

}  // namespace engine
