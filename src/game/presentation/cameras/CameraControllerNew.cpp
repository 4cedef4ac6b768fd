/*
 * Runs the race camera on three nested transforms, so that movements add up without fighting:
 * LateUpdate moves the root after the car, tweens on camGO make the sweeps and the wobble, and
 * tweens on mainCam make the nitro bob. Events start the tweens, and completion callbacks lead
 * from a sweep back to a catch-up and then to a wobble that repeats itself. The finish trigger
 * stops the dolly's tweens and turns the root's follow into a glide that runs down.
 */
#include "game/presentation/cameras/CameraControllerNew.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/core/text/NumberText.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/util/GameUtil.h"
#include "game/presentation/cameras/CarAim.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/race/flow/DragCompletedCollider.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"

namespace tarnline {
namespace {

constexpr float followGap = 2.5f;
constexpr float glideShare = 0.5f;
constexpr float glideSeconds = 1.5f;

// A sweep lets the car pull away, and then catches up.
constexpr float launchLag = 5;
constexpr float launchLagSeconds = 2.5f;
constexpr float nitroLag = 3;
constexpr float nitroLagSeconds = 2;
constexpr float catchUpSeconds = 1.5f;
constexpr float wobbleSeconds = 3;

constexpr float pulseScale = 0.99f;
constexpr float pulseSeconds = 0.25f;
constexpr float bobHeight = 0.0125f;
constexpr float bobSeconds = 0.1f;
constexpr float settleSeconds = 0.5f;

constexpr float slowMotionScale = 0.3f;

}  // namespace

CONTENT_TYPE(CameraControllerNew);

void CameraControllerNew::Describe(Fields& fields) {
    fields("camGO", camGO)("nosStarted", nosStarted)("nosShakeMultiplier", nosShakeMultiplier);
    fields("maxDistance", maxDistance);
}

void CameraControllerNew::Awake() {
    mainCam = camGO->GetComponentInChildren<Camera>()->transform;
    playerCar = FindObjectOfType<PlayerCarMovement>();
    // Both home positions must be read before any tween runs, because the wobble and the bob are
    // measured from them.
    camGOInitPos = camGO->LocalPosition();
    camInitialPosition = mainCam->LocalPosition();
}

void CameraControllerNew::OnEnable() {
    Listen(EventManager::OnDragPreStart, [this] { isRacePreStart = true; });
    Listen(EventManager::OnDragStarted, [this] {
        MainCamStartMovement();
        isRaceStarted = true;
    });
    Listen(EventManager::OnShiftUp, &CameraControllerNew::EventManagerOnOnShiftUp);
    Listen(EventManager::OnNitroStatusChanged, &CameraControllerNew::EventManagerOnOnNitroStatusChanged);
    // Pauses the tweens of the dolly only; Mover goes on moving the root.
    Listen(DragNewTutorialManager::OnTriggerTutorialStep,
           [this](bool opened) { opened ? tween::Pause(camGO) : tween::Resume(camGO); });
}

// After the updates, so that it never trails the car by a frame.
void CameraControllerNew::LateUpdate() {
    Mover();
    if (nosStarted) {
        const auto lift = static_cast<float>(std::sin(Time::Now())) * nosShakeMultiplier;
        mainCam->SetLocalPosition(mainCam->LocalPosition() + worldUp * lift);
    }
}

void CameraControllerNew::Mover() {
    // Comes before the follow, since isRacePreStart is never cleared.
    if (camCollTrigger) {
        ExtensionMethods::MoveTowards(transform, transform->Position() + worldRight,
                                      playerSpeed * glideShare * Time::Delta());
    } else if (isRacePreStart) {
        const Vec3 behindCar = WithAxis(transform->Position(), Axis::X, playerCar->transform->Position().x - followGap);
        ExtensionMethods::MoveTowards(transform, behindCar, playerCar->GetInstantSpeed() * Time::Delta());
    }
}

void CameraControllerNew::OnTriggerEnter(Collider& other) {
    if (!other.GetComponentInParent<DragCompletedCollider>()) return;
    Time::SetScale(1);
    // A sweep or wobble still running would add its own movement to the glide.
    tween::Kill(camGO);
    playerSpeed = playerCar->GetInstantSpeed();
    // The flag is tested and set in one go, so only the first contact starts the run-down.
    if (!std::exchange(camCollTrigger, true)) tween::To(this, playerSpeed, 0, glideSeconds);
}

void CameraControllerNew::MainCamStartMovement() {
    Sweep(launchLag, launchLagSeconds, {}, Ease::InOutQuad);
}

void CameraControllerNew::NosMovement() {
    // Ends a launch sweep or wobble still under way, which would pull on the same transform.
    tween::Kill(camGO);
    Sweep(nitroLag, nitroLagSeconds, camGOInitPos, Ease::InSine);
}

void CameraControllerNew::Sweep(float lag, float seconds, Vec3 home, Ease homeEase) {
    // The lag counts from where the dolly stands: at local x 1, the nitro's 3 takes it to -2 in 2
    // seconds, and the way home then takes 1.5.
    tween::LocalMoveX(camGO, camGO->LocalPosition().x - lag, seconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete(this, [this, home, homeEase] {
            tween::LocalMove(camGO, home, catchUpSeconds)
                .SetEase(homeEase)
                .OnComplete(this, &CameraControllerNew::RaceCamMovement);
        });
}

// Each point is drawn round camGOInitPos and not round the last one, so the dolly's goals stay
// within one unit of it.
void CameraControllerNew::RaceCamMovement() {
    tween::Kill(camGO);
    tween::LocalMove(camGO, camGOInitPos + Random::InsideUnitSphere(), wobbleSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, &CameraControllerNew::RaceCamMovement);
}

void CameraControllerNew::EventManagerOnOnShiftUp() {
    // Scaling the root draws in what hangs below it: a child 10 units off comes to 9.9. The way
    // back ends at a scale of 1, whatever the root had before.
    tween::Scale(transform, transform->LocalScale() * pulseScale, pulseSeconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete(this, [this] { tween::Scale(transform, 1, settleSeconds); });
}

void CameraControllerNew::EventManagerOnOnNitroStatusChanged(bool status) {
    if (status) {
        NosMovement();
        MainCamShake(1);
    } else {
        // Only the bob ends here; the nitro sweep on camGO runs on into its wobble.
        tween::Kill(mainCam);
        tween::LocalMove(mainCam, camInitialPosition, settleSeconds);
    }
}

// One stroke of the bob, which starts the next on completion. The flag flips first and then picks
// the sign of the following stroke, so from false the directions run 1, -1, 1. Heights are taken
// from camInitialPosition, so strokes do not pile up.
void CameraControllerNew::MainCamShake(float direction) {
    shakePositive = !shakePositive;
    tween::LocalMoveY(mainCam, camInitialPosition.y + bobHeight * direction, bobSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, [this] { MainCamShake(shakePositive ? -1 : 1); });
}

// The faster the car, the less time there is before the line.
void CameraControllerNew::EventManagerOnOnCameraFinish() {
    const float seconds = GameUtil::Normalize(playerCar->GetInstantSpeed(), 100, 150, 0.2475f, 0.025f);
    Log::Error("T:" + GeneralText(seconds));
    tween::To(this, &Time::Scale, &Time::SetScale, slowMotionScale, seconds);
}

void CameraControllerNew::Rotater(Handle<Transform> player, Handle<Transform> aiCar) {
    if (camCollTrigger) return;
    AimBetweenCars(*camGO, player->Position(), aiCar->Position(), maxDistance, !isRaceStarted);
}

float CameraControllerNew::CalculateSpeedRatio() {
    // Stores the first speed that is not 0, trying again on later calls until there is one. It is
    // a base and not a peak: with 20 stored, a speed of 50 gives 2.5.
    if (maxSpeed == 0) maxSpeed = playerCar->GetInstantSpeed();
    return maxSpeed == 0 ? 0 : playerCar->GetInstantSpeed() / maxSpeed;
}

}  // namespace tarnline
