#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// What a drag-race rig needs to follow the player's car and to aim between the two cars. A rig derives from it and
/// sets the phase flags as the race goes.
class CamBase : public Component {
public:
    /// The rig's root, which trails `player` by a fixed gap along the track at up to `speed` units a second once the
    /// countdown has begun, and glides on along it at half of `playerSpeed` past the line.
    void Mover(Handle<Transform> player, float speed);
    /// Turns `mainCam` to the player's car, moved back towards the opponent the closer the two run. Before the launch
    /// it turns slowly; past the line it keeps still.
    void Rotater(Handle<Transform> player, Handle<Transform> aiCar);

protected:
    CamBase() = default;

    Handle<Transform> mainCam;
    bool isRacePreStart = false;
    bool isRaceStarted = false;
    /// The rig has reached the finish.
    bool camCollTrigger = false;
    /// The gap along the track at which the aim has only the player in mind.
    float maxDistance = 0;
    /// From the opponent to the player, as the last aim saw it.
    Vec3 direction;
    Handle<Transform> TargetFinishPos;
    /// What the glide past the line has left.
    float playerSpeed = 0;
};

}  // namespace tarnline
