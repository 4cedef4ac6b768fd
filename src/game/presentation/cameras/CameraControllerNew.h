#pragma once

#include "game/Prelude.h"

namespace tarnline {

class PlayerCarMovement;

/// The race's camera rig. Its root follows the player's car, the dolly below it sweeps and wobbles, and the camera
/// inside that bobs. The root is never faster than the car, so it must start in its place behind it.
class CameraControllerNew : public Component {
public:
    void Describe(Fields& fields) override;

    /// The launch sweep.
    void RaceStartCam() { MainCamStartMovement(); }
    /// Slows time down before the line. The race does not use it.
    void EventManagerOnOnCameraFinish();
    /// Aims the dolly between the cars, while they are close. The race does not use it.
    void Rotater(Handle<Transform> player, Handle<Transform> aiCar);
    /// The car's speed, over what it was at the first call.
    float CalculateSpeedRatio();

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void Mover();
    void MainCamStartMovement();
    void NosMovement();
    void Sweep(float lag, float seconds, Vec3 home, Ease homeEase);
    void RaceCamMovement();
    void EventManagerOnOnShiftUp();
    void EventManagerOnOnNitroStatusChanged(bool status);
    void MainCamShake(float direction);

    /// The dolly.
    Handle<Transform> camGO;
    /// An endless bob, for a scene that wants one.
    bool nosStarted = false;
    float nosShakeMultiplier = 0;
    /// The gap at which `Rotater` has only the player in mind.
    float maxDistance = 0;

    Handle<Transform> mainCam;
    Handle<PlayerCarMovement> playerCar;
    Vec3 camGOInitPos;
    Vec3 camInitialPosition;
    /// What the glide past the line has left.
    float playerSpeed = 0;
    float maxSpeed = 0;
    bool isRacePreStart = false;
    bool isRaceStarted = false;
    /// The rig has reached the finish.
    bool camCollTrigger = false;
    bool shakePositive = false;
};

}  // namespace tarnline
