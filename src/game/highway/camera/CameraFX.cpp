/*
 * Moves the follow camera's offset and field of view with the player's acceleration and nitro.
 * Awake takes the camera from CameraController, whose instance must therefore be set earlier, and
 * a spawn supplies the vehicle; until both are there, ZTUpdate does nothing. The nitro calls only
 * set flags and timers, which ZTUpdate turns into a target and a rate. A wreck stops that easing
 * and plays a tween on the same offset, until the next spawn lets the updates resume.
 */
#include "game/highway/camera/CameraFX.h"

#include "game/highway/RaceEventManager.h"
#include "game/highway/camera/CameraController.h"
#include "game/highway/car/Car.h"
#include "game/highway/car/Vehicle.h"
#include "game/highway/flow/RaceController.h"

namespace tarnline::highway {

CONTENT_TYPE(CameraFX);

namespace {
/// Under nitro the camera drops and pulls back this far; at full acceleration half as low and less far back.
const Vec3 nosOffset{0, -2.5f, -2.75f};
// Full acceleration pulls the camera back 1.75 against nitro's 2.75, and half of it gives half of
// this offset.
const Vec3 fullAccelerationOffset{0, -1.25f, -1.75f};
constexpr float nosRate = 0.75f;
constexpr float pullBackRate = 0.44f;
constexpr float snapForwardRate = 4;
constexpr float afterNosRate = 0.75f;
constexpr float nosDelaySeconds = 0.13f;
constexpr float afterNosSeconds = 2;
constexpr float joltUp = 1;
constexpr float joltBack = 2;
constexpr float joltSeconds = 0.25f;
constexpr float joltHomeSeconds = 0.75f;
constexpr float nosCheckSeconds = 1;
}  // namespace

void CameraFX::Describe(Fields& fields) {
    fields("maxFOV", maxFOV);
}

void CameraFX::Awake() {
    if (!instance) instance = this;
    const auto director = CameraController::instance;
    if (!director || !director->gameFollowCamera) return;
    cameraOffset = director->gameFollowCamera;
    virtualCamera = director->gameFollowCamera;
    initialFOV = virtualCamera->fieldOfView;
    diffFov = maxFOV - initialFOV;
}

void CameraFX::OnEnable() {
    Listen(RaceEventManager::OnPlayerSpawned, &CameraFX::OnPlayerSpawned);
    if (RaceController::instance) RaceController::instance->RegisterUpdate(this);
}

void CameraFX::OnDisable() {
    // In a scene's teardown the race may already be gone.
    if (RaceController::instance) RaceController::instance->RemoveUpdate(this);
}

void CameraFX::OnDestroy() {
    cameraEaseTween.Kill();
    if (instance.Get() == this) instance = {};
}

void CameraFX::OnPlayerSpawned(Handle<Transform> spawned, bool) {
    // Cleared first, so a spawn without a usable vehicle leaves no reference to the previous one.
    player = {};
    if (spawned) {
        if (const auto car = spawned->gameObject->GetComponent<Car>(); car && car->vehicle) {
            player = car->vehicle.As<PlayerVehicle>();
        } else {
            player = spawned->gameObject->GetComponent<PlayerVehicle>();
        }
    }
    if (cameraOffset) cameraOffset->offset = Vec3(0);
    stopUpdateEase = false;
    StopAllCoroutines();
}

void CameraFX::ZTUpdate() {
    if (!player || stopUpdateEase || !cameraOffset || !virtualCamera) return;
    // Only the upper half of the acceleration counts: 0.5 or less gives 0, 0.75 gives 0.5 and 1
    // gives 1.
    float n = InverseLerp(0, 0.5f, Clamp01(player->AccPS() - 0.5f));
    float fovTarget = 0;
    Vec3 offsetTarget;
    float d = 0;
    if (nosOK) {
        fovTarget = maxFOV;
        offsetTarget = nosOffset;
        d = nosRate;
        n = 1;
    } else {
        fovTarget = initialFOV + n * diffFov;
        offsetTarget = fullAccelerationOffset * n;
        // The camera drifts back slowly while acceleration rises and returns quickly when it falls
        // or holds steady.
        d = n > backupACC ? pullBackRate : snapForwardRate;
    }
    // The rate becomes a share of the remaining gap: at a fixed step of 0.02 s, a rate of 4 closes
    // 8% per update. While nosRelease is false the gentler after-nitro rate replaces the chosen
    // one.
    const float t = Clamp01((nosRelease ? d : afterNosRate) * Time::fixedDelta);
    cameraOffset->offset = Lerp(cameraOffset->offset, offsetTarget, t);
    virtualCamera->fieldOfView = Lerp(virtualCamera->fieldOfView, fovTarget, t);
    // Stored last, because the next update compares its own value with this one to tell rising
    // from falling.
    backupACC = n;
}

void CameraFX::NosActive() {
    nos = true;
    Invoke(&CameraFX::ActivateInvoker, nosDelaySeconds);
}

void CameraFX::ActivateInvoker() {
    // Copying the flag rather than setting true means that a nitro released within the 0.13 s
    // delay never moves the camera.
    nosOK = nos;
}

void CameraFX::NosRelease() {
    nos = false;
    nosOK = false;
    nosRelease = false;
    // Two seconds from the latest release, however many came before.
    CancelInvoke(&CameraFX::NosFxTimer);
    Invoke(&CameraFX::NosFxTimer, afterNosSeconds);
}

void CameraFX::NosFxTimer() {
    nosRelease = true;
}

void CameraFX::CameraEase() {
    if (!cameraOffset) return;
    // A jolt still playing is stopped first, so that two sequences do not write the same offset.
    cameraEaseTween.Kill();
    const Vec3 from = cameraOffset->offset;
    // Up to y = 1 and z = 2 in 0.25 s with x unchanged, then back to zero in 0.75 s: one second in
    // all, which ends before StopFollowCamera's release at 1.5 s.
    cameraEaseTween =
        tween::Sequence(cameraOffset)
            .Append(tween::To(cameraOffset, cameraOffset->offset, Vec3(from.x, joltUp, joltBack), joltSeconds)
                        .SetEase(Ease::OutCubic))
            .Append(tween::To(cameraOffset, cameraOffset->offset, Vec3(0), joltHomeSeconds).SetEase(Ease::InQuad));
}

void CameraFX::OnDeathPlayer() {
    // Set before the jolt starts, or ZTUpdate would keep pulling the offset towards its own target
    // against the tween.
    stopUpdateEase = true;
    if (CameraController::instance) CameraController::instance->ShakeGameCamera();
    CameraEase();
}

void CameraFX::KillAllTween() {
    cameraEaseTween.Kill();
}

// Holds nosCheck true for one second from the start of the coroutine.
Routine CameraFX::NosCheckRoutine() {
    nosCheck = true;
    co_await Seconds(nosCheckSeconds);
    nosCheck = false;
}

}  // namespace tarnline::highway
