/*
 * Offsets a shot by smooth noise under a strength curve. `Shake` only records a start, a length
 * and a speed; `Shaken` works out the swing from the time elapsed since.
 */
#include "engine/render/rig/CameraShake.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Four channels from -1 to 1, which glide to new values at each whole `time`.
Vec4 Noise(float time) {
    const auto valuesAt = [](int step) {
        // Seeding by step gives the end of one step and the start of the next the same values, so
        // the noise has no jumps.
        RandomStream random(step);
        return Vec4{random.Value(), random.Value(), random.Value(), random.Value()} * 2.0f - 1.0f;
    };
    const int step = SaturatingCast(time);
    return Lerp(valuesAt(step), valuesAt(step + 1), glm::smoothstep(0.0f, 1.0f, glm::fract(time)));
}

}  // namespace

CONTENT_TYPE(CameraShake);

void CameraShake::Describe(Fields& fields) {
    fields("amplitude", amplitude)("fieldOfViewAmplitude", fieldOfViewAmplitude)("curve", curve);
}

void CameraShake::Shake(float seconds, float speed) {
    startTime = Time::Now();
    duration = seconds;
    swingsPerSecond = speed;
}

Shot CameraShake::Shaken(Shot shot) const {
    const auto elapsed = static_cast<float>(Time::Now() - startTime);
    // Also returns ahead of the division below while no shake has been started and `duration` is
    // 0.
    if (elapsed >= duration) return shot;
    const Vec4 swing = Noise(elapsed * swingsPerSecond) * curve.Evaluate(elapsed / duration);
    shot.position += shot.rotation * (Vec3(swing) * amplitude);
    shot.fieldOfView += swing.w * fieldOfViewAmplitude;
    return shot;
}

}  // namespace engine
