/*
 * Films the drag race on two levels: LateUpdate places the rig itself, while tweens move the
 * camera within it. The race events set the flags that take the rig from standing to following to
 * gliding, and completion callbacks lead the camera from one move to the next. Each new camera
 * move first kills the running one, so a single tween has hold of cam at a time.
 */
#include "game/presentation/cameras/CamController2.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"

namespace tarnline {
namespace {

constexpr float idleDriftSeconds = 7.5f;
constexpr float homeSeconds = 3.5f;
constexpr float wobbleSeconds = 2;
constexpr float glideShare = 0.5f;
constexpr float glideStopSeconds = 2;

}  // namespace

CONTENT_TYPE(CamController2);

void CamController2::Describe(Fields& fields) {
    fields("cam", cam);
    fields.Check(static_cast<bool>(cam), "needs a `cam` to move");
}

void CamController2::Awake() {
    _playerCarMovement = FindObjectOfType<PlayerCarMovement>();
    // Read before the first tween moves the camera, as the later moves are all centred on it.
    camInitialPosition = cam->LocalPosition();
    IdleMovement();
}

void CamController2::OnEnable() {
    Listen(EventManager::OnDragStarted, &CamController2::EventManager_OnDragStarted);
    Listen(EventManager::OnDragLevelEnd, &CamController2::EventManager_OnDragLevelEnd);
    Listen(DragNewTutorialManager::OnTriggerTutorialStep,
           [this](bool opened) { opened ? tween::Pause(cam) : tween::Resume(cam); });
}

// After the car has moved, whether by its tweens or its updates, so that the follow never trails it by a frame.
void CamController2::LateUpdate() {
    // Tested first because isDragStarted stays true after the finish.
    if (isDragEnd) {
        ExtensionMethods::MoveTowards(transform, transform->Position() + worldRight,
                                      speed * glideShare * Time::Delta());
    } else if (isDragStarted) {
        transform->SetPosition(_playerCarMovement->transform->Position() - offset);
    }
}

void CamController2::EventManager_OnDragStarted() {
    // Fixes the gap for the whole follow: a car at x 10 and a rig at 6 give 4, so a car at 50 puts
    // the rig at 46.
    offset = _playerCarMovement->transform->Position() - transform->Position();
    isDragStarted = true;
    RaceStartCam();
}

void CamController2::EventManager_OnDragLevelEnd() {
    isDragEnd = true;
    speed = _playerCarMovement->GetInstantSpeed();
    // LateUpdate reads speed each frame as it falls to 0; from 40, the glide begins at 20 units a
    // second.
    tween::To(this, speed, 0, glideStopSeconds).OnComplete(this, &CamController2::IdleMovement);
}

void CamController2::IdleMovement() {
    tween::Kill(cam);
    tween::LocalMove(cam, camInitialPosition + Random::InsideUnitSphere(), idleDriftSeconds).SetEase(Ease::InOutSine);
}

void CamController2::RaceStartCam() {
    tween::Kill(cam);
    tween::LocalMove(cam, camInitialPosition, homeSeconds).OnComplete(this, &CamController2::RaceCamMovement);
}

// Starts itself again on completion, with a new random point within one unit of home, so the
// wobble never wanders off.
void CamController2::RaceCamMovement() {
    tween::Kill(cam);
    tween::LocalMove(cam, camInitialPosition + Random::InsideUnitSphere(), wobbleSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, &CamController2::RaceCamMovement);
}

}  // namespace tarnline
