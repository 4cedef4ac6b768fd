#pragma once

#include <cstdint>

namespace tarnline::drive {

struct EngineCost {
    /// The median frame.
    double frameMicroseconds = 0;
    /// The most that any frame made.
    int64_t frameAllocations = 0;
};

/// What the engine itself asks of a frame, with a game's worth of objects, updates, tweens and routines that do next to
/// nothing. It runs an engine of its own, so no other may be running.
EngineCost MeasureEngine();

}  // namespace tarnline::drive
