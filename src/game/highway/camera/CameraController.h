#pragma once

#include "engine/render/rig/CameraDolly.h"
#include "engine/render/rig/VirtualCamera.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
}

namespace tarnline::highway {

/// Films the highway race with three virtual cameras: the idle camera glides along its dolly and looks at the car
/// before the start, the position camera waits at the car after a comeback, and the follow camera leads the race.
/// Its object is the rig, which goes to the car whenever one spawns.
class CameraController : public Component {
public:
    /// The first one to wake, until it is destroyed.
    static inline Handle<CameraController> instance;

    void Describe(Fields& fields) override;

    /// The player's car is destroyed: the camera shakes and eases, and lets the wreck go 1.5 s later.
    void StopFollowCamera();
    /// The race pauses for a lesson.
    void StopFollowImmediately();
    /// The race resumes: the follow camera takes the player's car again.
    void InitializeFollowCamera();
    /// Gives the view back to the real camera.
    void SelectCamera(Handle<engine::Camera> camera);
    void TranslatePosCamera();
    void PosCameraEase();
    /// A one-off shake of the real camera on top of what it films.
    void ShakeGameCamera() const;

    Handle<engine::Camera> gameCamera;
    Handle<engine::VirtualCamera> gameIdleCamera;
    Handle<engine::VirtualCamera> gamePosCamera;
    Handle<engine::VirtualCamera> gameFollowCamera;
    Handle<engine::CameraDolly> dolly;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnPlayerSpawned(Handle<Transform> player, bool respawn);
    void OnGameStart();
    void GamePosToFollowCam();
    void MoveDollyPath();
    Routine ReleaseAtFinish();
};

}  // namespace tarnline::highway
