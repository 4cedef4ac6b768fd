#pragma once

#include <cstdint>

#include "engine/scene/Service.h"

namespace engine {

/// Game time. It moves only with the frames, so the same touches give the same game.
class Time {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr float unscaledDelta = 1.0f / framesPerSecond;
    static constexpr float fixedDelta = 0.02f;

    /// How early a moment may count as reached. Without it, a wait of 0.1f would last seven frames and not six.
    static constexpr double tolerance = 1e-4;

    /// The scaled length of this frame; inside a physics step, of that step.
    static float Delta() { return Service<Time>().delta; }
    /// Scaled seconds since the start.
    static double Now() { return Service<Time>().now; }
    /// Seconds of frames since the start, whatever the scale.
    static double Unscaled() { return static_cast<double>(Frame()) / framesPerSecond; }
    /// `Unscaled` plus the time that the application has spent paused.
    static double RealSinceStart() { return Unscaled() + Service<Time>().secondsAway; }
    static int64_t Frame() { return Service<Time>().frame; }

    static float Scale() { return Service<Time>().scale; }
    /// Holds from the next frame on. 0 stops game time; frames go on.
    static void SetScale(float scale) { Service<Time>().scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    void BeginFrame();
    /// True while game time is a whole physics step ahead of the physics.
    bool BeginFixedStep();

    int64_t frame = 0;
    int64_t fixedSteps = 0;
    double now = 0;
    double secondsAway = 0;
    float scale = 1;
    float frameDelta = 0;
    float delta = 0;
};

}  // namespace engine
