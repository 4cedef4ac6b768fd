/*
 * Chains two scale tweens into one sequence lasting twice `seconds`, and returns it so that
 * callers can delay, chain or kill it.
 */
#include "game/screens/widgets/Swell.h"

#include "engine/tween/TransformTweens.h"

namespace tarnline {

Tween Swell(Handle<Transform> transform, Vec3 rest, Vec3 peak, float seconds, Ease out, Ease back) {
    return tween::Sequence(transform)
        .Append(tween::Scale(transform, peak, seconds).SetEase(out))
        .Append(tween::Scale(transform, rest, seconds).SetEase(back));
}

}  // namespace tarnline
