/*
 * Chooses which virtual camera films the race by changing their priorities as race events arrive.
 * A spawn places the rig and, unless it is a comeback, starts the idle camera's dolly glide; the
 * start of the race lowers the idle camera and soon hands over from the position camera to the
 * follow camera. A finish or a wreck releases the follow target after a delay. These delayed calls
 * share the component, so a comeback has to cancel what is pending before it schedules its own
 * handover.
 */
#include "game/highway/camera/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/render/rig/CameraShake.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/camera/CameraFX.h"
#include "game/highway/flow/RaceController.h"

namespace tarnline::highway {

CONTENT_TYPE(CameraController);

namespace {
// These numbers matter only relative to one another. Before the start idle has 15, position 11 and
// follow 3; at the start they become 1, 11 and 10; after the handover position drops to 1 and
// follow rises to 11.
constexpr int lowPriority = 1;
constexpr int followBehind = 3;
constexpr int followLeads = 10;
constexpr int followTakesOver = 11;
constexpr int posLeads = 11;
constexpr int posEases = 12;
constexpr int idleLeads = 15;
/// Along the dolly, from wherever the idle camera stands.
constexpr float dollyEnd = 2;
constexpr float dollySeconds = 3;
constexpr float followHandOverSeconds = 0.1f;
constexpr float posEaseSeconds = 0.6f;
constexpr float finishReleaseSeconds = 0.6f;
constexpr float wreckReleaseSeconds = 1.5f;
constexpr float shakeSeconds = 1;
constexpr float shakeSwings = 10;
}  // namespace

void CameraController::Describe(Fields& fields) {
    fields("gameCamera", gameCamera)("gameIdleCamera", gameIdleCamera)("gamePosCamera", gamePosCamera);
    fields("gameFollowCamera", gameFollowCamera);
}

void CameraController::Awake() {
    if (!instance) instance = this;
    if (gameIdleCamera) dolly = gameIdleCamera->GetComponent<engine::CameraDolly>();
}

void CameraController::OnDestroy() {
    // Only the registered controller clears the handle, so destroying a second one leaves the
    // first in place.
    if (instance.Get() == this) instance = {};
}

void CameraController::OnEnable() {
    Listen(RaceEventManager::OnGameReadyToStart, [] {});
    Listen(RaceEventManager::OnPlayerSpawned, &CameraController::OnPlayerSpawned);
    Listen(RaceEventManager::OnGameStart, &CameraController::OnGameStart);
    Listen(RaceEventManager::OnRaceLevelCompleted, [this] { StartCoroutine(ReleaseAtFinish()); });
}

void CameraController::OnPlayerSpawned(Handle<Transform> player, bool respawn) {
    tween::Kill(transform);
    // The follow camera lets go while the rig jumps to the new car, and takes its target only once
    // the rig is there.
    if (gameFollowCamera) gameFollowCamera->follow = {};
    if (player) transform->SetPosition(player->Position());
    if (gameFollowCamera) gameFollowCamera->follow = player;
    if (gamePosCamera) gamePosCamera->priority = posLeads;
    if (gameFollowCamera) gameFollowCamera->priority = followBehind;
    // On a comeback the idle camera keeps its priority and the dolly stays still, so there is no
    // second introduction.
    if (respawn || !gameIdleCamera) return;
    gameIdleCamera->lookAt = player;
    gameIdleCamera->priority = idleLeads;
    MoveDollyPath();
}

void CameraController::MoveDollyPath() {
    if (!dolly) return;
    tween::To(dolly, dolly->pathPosition, dollyEnd, dollySeconds).SetEase(Ease::Linear);
}

void CameraController::OnGameStart() {
    SelectCamera(gameCamera);
    if (gameIdleCamera) gameIdleCamera->priority = lowPriority;
    if (gameFollowCamera) gameFollowCamera->priority = followLeads;
    Invoke(&CameraController::GamePosToFollowCam, followHandOverSeconds);
}

void CameraController::SelectCamera(Handle<engine::Camera> camera) {
    if (!camera) return;
    camera->depth = 1;
    camera->depth = 3;
}

void CameraController::GamePosToFollowCam() {
    if (gamePosCamera) gamePosCamera->priority = lowPriority;
    if (gameFollowCamera) gameFollowCamera->priority = followTakesOver;
}

// The follow camera keeps its target for another 0.6 s after the finish before it lets the car
// drive on.
Routine CameraController::ReleaseAtFinish() {
    co_await Seconds(finishReleaseSeconds);
    StopFollowImmediately();
}

void CameraController::StopFollowCamera() {
    // CameraFX shakes the camera itself through ShakeGameCamera and adds its own easing, so the
    // direct shake is only for when it is absent.
    if (CameraFX::instance) {
        CameraFX::instance->OnDeathPlayer();
    } else {
        ShakeGameCamera();
    }
    Invoke(&CameraController::StopFollowImmediately, wreckReleaseSeconds);
}

void CameraController::ShakeGameCamera() const {
    if (!gameCamera) return;
    if (const auto shake = gameCamera->GetComponent<engine::CameraShake>()) shake->Shake(shakeSeconds, shakeSwings);
}

void CameraController::StopFollowImmediately() {
    if (gameFollowCamera) gameFollowCamera->follow = {};
}

void CameraController::InitializeFollowCamera() {
    if (gameFollowCamera && RaceController::instance) gameFollowCamera->follow = RaceController::instance->player;
}

void CameraController::TranslatePosCamera() {
    if (gameIdleCamera) gameIdleCamera->priority = lowPriority;
}

void CameraController::PosCameraEase() {
    // Pending releases are dropped first: a wreck's release, due after 1.5 s, could otherwise take
    // the follow target away after the comeback. The cancel must also precede the new Invoke, or
    // it would remove that as well.
    StopAllCoroutines();
    CancelInvoke();
    if (gamePosCamera) gamePosCamera->priority = posEases;
    if (gameFollowCamera) gameFollowCamera->priority = followBehind;
    Invoke(&CameraController::GamePosToFollowCam, posEaseSeconds);
}

}  // namespace tarnline::highway
