#pragma once

#include "game/Prelude.h"

namespace tarnline {

class PlayerCarMovement;

/// A second rig for the drag race: its camera drifts about while it waits, the rig is bolted to the player's car from
/// the launch, and it glides on past the line. The race films with `CameraControllerNew`; this one is for a scene
/// that wants a plainer shot.
class CamController2 : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    void EventManager_OnDragStarted();
    void EventManager_OnDragLevelEnd();
    void IdleMovement();
    void RaceStartCam();
    void RaceCamMovement();

    /// Tweened in its parent's space.
    Handle<Transform> cam;
    Vec3 camInitialPosition;
    Handle<PlayerCarMovement> _playerCarMovement;
    /// The car's position less the rig's, at the launch.
    Vec3 offset;
    bool isDragStarted = false;
    bool isDragEnd = false;
    /// Of the glide past the line, in units a second before it is halved.
    float speed = 0;
};

}  // namespace tarnline
