#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Scales to `peak` and back to `rest`, with the same seconds for each way.
Tween Swell(Handle<Transform> transform, Vec3 rest, Vec3 peak, float seconds, Ease out, Ease back);

}  // namespace tarnline
