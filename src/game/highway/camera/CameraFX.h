#pragma once

#include "engine/render/rig/VirtualCamera.h"
#include "game/Prelude.h"
#include "game/highway/RaceTypes.h"

namespace tarnline::highway {

class PlayerVehicle;

/// Bends the follow camera with the player's car: it pulls back and widens as the car accelerates and further under
/// nitro, and snaps forward when the car lets off. A wreck freezes it until the next spawn.
class CameraFX : public IUpdate {
public:
    /// The first one to wake, until it is destroyed.
    static inline Handle<CameraFX> instance;

    void Describe(Fields& fields) override;
    void ZTUpdate() override;

    /// The car's nitro fires; the camera follows only once it has lasted 0.13 s.
    void NosActive();
    void NosRelease();
    /// The wreck's jolt: up and back, then home.
    void CameraEase();
    /// Freezes the easing, shakes the real camera and plays the jolt.
    void OnDeathPlayer();
    void KillAllTween();
    void Acceleration() {}
    Routine NosCheckRoutine();

    /// The follow camera, whose `offset` is what the easing moves: both taken from the camera controller at creation.
    Handle<engine::VirtualCamera> cameraOffset;
    Handle<engine::VirtualCamera> virtualCamera;
    Handle<PlayerVehicle> player;
    float initialFOV = 0;
    /// At full acceleration and under nitro.
    float maxFOV = 71;
    float diffFov = 0;
    float backupACC = 0;
    bool stopUpdateEase = false;
    bool nos = false;
    bool nosOK = false;
    /// False for 2 s after the nitro ends.
    bool nosRelease = true;
    bool nosCheck = false;
    Tween cameraEaseTween;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPlayerSpawned(Handle<Transform> spawned, bool respawn);
    void ActivateInvoker();
    void NosFxTimer();
};

}  // namespace tarnline::highway
