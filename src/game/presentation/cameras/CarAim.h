#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// How a drag-race rig aims between the two cars: at the player's car, moved back towards the opponent by up to 3.5
/// units the closer the two run along the track, and by none at a gap of `maxDistance` or more. With `slowly` (before
/// the launch) `aimed` turns by at most a small step a call, measured over all three angles together; otherwise it
/// turns at once. Returns the vector from the opponent to the player.
Vec3 AimBetweenCars(Transform& aimed, Vec3 player, Vec3 opponent, float maxDistance, bool slowly);

}  // namespace tarnline
