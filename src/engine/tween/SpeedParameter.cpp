/*
 * Turns ground covered between late updates into a smoothed speed for the animator; the first
 * frame after enabling has no last position and measures 0.
 */
#include "engine/tween/SpeedParameter.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

CONTENT_TYPE(SpeedParameter);

void SpeedParameter::Describe(Fields& fields) {
    fields("parameter", parameter)("smoothing", smoothing)("teleport", teleport);
    fields.Check(!parameter.empty(), "needs a parameter");
    fields.Check(smoothing > 0 && teleport > 0, "smoothing and teleport must be above 0");
}

void SpeedParameter::Awake() {
    animator = GetComponent<Animator>();
}

void SpeedParameter::LateUpdate() {
    const Vec3 position = transform->Position();
    // Stored before either return below, so a jump spoils one frame only.
    const Vec3 from = std::exchange(last, position).value_or(position);
    const float delta = Time::Delta();
    if (delta <= 0) return;

    // Up and down is no pace: a hop on the spot is not a walk.
    const float measured = glm::length(Vec2(position.x - from.x, position.z - from.z)) / delta;
    if (measured > teleport) return;
    // With 0.1 smoothing, a 0.02 frame closes a fifth of the gap.
    speed += (measured - speed) * Clamp01(delta / smoothing);
    if (animator) animator->SetFloat(parameter, speed);
}

}  // namespace engine
