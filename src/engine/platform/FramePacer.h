#pragma once

#include <chrono>

#include "engine/scene/Time.h"

namespace engine {

/// Keeps the frames in step with the wall clock: sleep until `NextDue`, then run `TakeDue` frames and draw once.
///
/// Every picture has a frame of its own, and has a second only when it is a whole frame late. So the jitter of a
/// display that runs at about 60 Hz never shows as frames that come in twos and noughts.
class FramePacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    /// Beyond this the game slows down, which is kinder than racing on unseen.
    static constexpr int mostFramesPerPicture = 6;
    static constexpr auto frameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::framesPerSecond;

    explicit FramePacer(Moment now = std::chrono::steady_clock::now()) : due(now) {}

    Moment NextDue() const { return due; }
    int TakeDue(Moment now);

    /// Does both, by the real clock.
    int AwaitFrames();

private:
    Moment due;
};

}  // namespace engine
