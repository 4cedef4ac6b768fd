/*
 * Runs the tutorial lessons of the highway race. A road volume passes its step number to the
 * controller, which pauses the race, shows a panel and, after a short delay, sets that lesson's
 * lock. Update looks for a press while a lock is set; ending a lesson hides its panel, resumes the
 * race and stores the lesson as done in the preferences. The swipe lesson waits for its press
 * without limit, while the other two also end by their own timers.
 */
#include "game/highway/hud/RaceTutorialController.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "game/highway/TutorialKeys.h"
#include "game/highway/camera/CameraController.h"
#include "game/highway/car/Car.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/input/InputController.h"

namespace tarnline::highway {
namespace {

/// A press in the first second of a lesson is still the swipe or the tap that led to it.
constexpr float lockDelay = 1;
/// The overtake and double-tap lessons end by themselves this long after their lock.
constexpr float lessonSeconds = 5;

bool Done(std::string_view key) {
    return Prefs::GetInt(key) != 0;
}

Handle<Car> PlayerCar() {
    if (!RaceController::instance || !RaceController::instance->player) return {};
    return RaceController::instance->player->GetComponent<Car>();
}

}  // namespace

CONTENT_TYPE(RaceTutorialController);
CONTENT_TYPE(TutorialStep);

void RaceTutorialController::Describe(Fields& fields) {
    fields("tutorialStepSwipe", tutorialStepSwipe)("tutorialStepOvertake", tutorialStepOvertake);
    fields("tutorialStepDoubleTap", tutorialStepDoubleTap)("levelMissionRect", levelMissionRect);
    fields("bannerHiddenY", bannerHiddenY)("bannerShownY", bannerShownY);
}

// A second controller leaves the first in place, and OnDestroy clears the instance only if it is
// its own.
void RaceTutorialController::Awake() {
    if (!instance) instance = this;
}

void RaceTutorialController::OnDestroy() {
    if (instance.Get() == this) instance = {};
    StopAllCoroutines();
    if (levelMissionRect) tween::Kill(levelMissionRect);
}

bool RaceTutorialController::SwipeComplete() {
    return Done(swipeTutorialKey);
}
void RaceTutorialController::SetSwipeComplete(bool complete) {
    Prefs::SetInt(swipeTutorialKey, complete ? 1 : 0);
}
bool RaceTutorialController::OvertakeComplete() {
    return Done(overtakeTutorialKey);
}
void RaceTutorialController::SetOvertakeComplete(bool complete) {
    Prefs::SetInt(overtakeTutorialKey, complete ? 1 : 0);
}
bool RaceTutorialController::DoubleTapNosComplete() {
    return Done(doubleTapTutorialKey);
}
void RaceTutorialController::SetDoubleTapNosComplete(bool complete) {
    Prefs::SetInt(doubleTapTutorialKey, complete ? 1 : 0);
}

// Steps 2 and 3 run as routines because they have a time limit to wait for; step 1 needs just a
// delayed lock, and step 4 does not pause the race.
void RaceTutorialController::TutorialStep(int stepID) {
    switch (stepID) {
        case 1: return SwipeTutorial();
        case 2: StartCoroutine(OvertakeRoutine()); return;
        case 3: StartCoroutine(DoubleTapRoutine()); return;
        case 4: return TutorEndAnimations();
        default: return;
    }
}

void RaceTutorialController::Show(const Handle<GameObject>& panel, bool shown) const {
    if (tutorialStepSwipe && panel) panel->SetActive(shown);
}

// Must be paired with ResumeAllGame, which undoes each of the three: the pause, the stopped camera
// and the silent engine.
void RaceTutorialController::StopAllGame() {
    if (RaceController::instance) RaceController::instance->pause = true;
    if (CameraController::instance) CameraController::instance->StopFollowImmediately();
    if (const auto car = PlayerCar()) car->StopEngineSound();
}

void RaceTutorialController::ResumeAllGame() {
    if (RaceController::instance) RaceController::instance->pause = false;
    if (CameraController::instance) CameraController::instance->InitializeFollowCamera();
    if (const auto car = PlayerCar()) {
        // The reset comes before the read below, so that it cannot discard the press just read.
        car->ReseInputs();
        // The race passed this frame by while it was paused, so the press that ends a lesson is read here: a drag
        // goes on from it, and it is the first tap of a double tap.
        if (car->inputController) car->inputController->GetInput();
        car->StartEngineSound();
    }
}

void RaceTutorialController::SwipeTutorial() {
    StopAllGame();
    Show(tutorialStepSwipe, true);
    // Until the lock is set, Update ignores presses for this lesson.
    Invoke(&RaceTutorialController::LockInputs, lockDelay);
}

// Left alone, the lesson lasts 1 + 5 = 6 s. A press during the last five clears lockSystemNOS, so
// the check after the wait finds it false and does not end the lesson twice.
Routine RaceTutorialController::OvertakeRoutine() {
    StopAllGame();
    Show(tutorialStepOvertake, true);
    co_await Seconds(lockDelay);
    lockSystemNOS = true;
    co_await Seconds(lessonSeconds);
    if (lockSystemNOS) OvertakeTutorialEnd();
}

Routine RaceTutorialController::DoubleTapRoutine() {
    StopAllGame();
    // The nitro is given during the pause, ahead of the panel, so the player has some to use when
    // the race resumes.
    if (const auto car = PlayerCar()) car->AddNos(1);
    Show(tutorialStepDoubleTap, true);
    co_await Seconds(lockDelay);
    lockSystemDoubleTap = true;
    co_await Seconds(lessonSeconds);
    if (lockSystemDoubleTap) DoubleTapTutorialEnd();
}

// Order matters here: the swipe comes first, and a press ends the overtake lesson only once the
// swipe is stored, and the double-tap lesson only once the overtake is stored. A lesson that is
// already stored and given again is not ended by a press but by its routine's timer.
void RaceTutorialController::Update() {
    if (!Input::Pointer().pressed) return;
    // A swipe lesson waits for its press even when every lesson is already stored, or the race would stay paused.
    if (lockSystem) return SwipeCheck();
    if (AllComplete()) return;
    if (!SwipeComplete()) return;
    if (lockSystemNOS && !OvertakeComplete()) return OvertakeTutorialEnd();
    if (OvertakeComplete() && lockSystemDoubleTap && !DoubleTapNosComplete()) return DoubleTapTutorialEnd();
}

void RaceTutorialController::SwipeCheck() {
    lockSystem = false;
    Show(tutorialStepSwipe, false);
    ResumeAllGame();
    SetSwipeComplete(true);
}

// Reached from a press in Update or from the routine's timer; clearing the lock keeps the other
// path from running it again.
void RaceTutorialController::OvertakeTutorialEnd() {
    Show(tutorialStepOvertake, false);
    ResumeAllGame();
    SetOvertakeComplete(true);
    lockSystemNOS = false;
}

void RaceTutorialController::DoubleTapTutorialEnd() {
    Show(tutorialStepDoubleTap, false);
    ResumeAllGame();
    SetDoubleTapNosComplete(true);
    lockSystemDoubleTap = false;
}

// The banner starts below, waits 0.75 s, rises for 1 s, rests for 4 s and leaves in 0.5 s, so it
// is hidden again after 6.25 s. Killing the old tween first lets a repeated call start the
// sequence afresh.
void RaceTutorialController::TutorEndAnimations() {
    if (!tutorialStepSwipe || !levelMissionRect) return;
    tween::Kill(levelMissionRect);
    levelMissionRect->SetAnchoredPosition({0, bannerHiddenY});
    levelMissionRect->gameObject->SetActive(true);
    tween::AnchorPos(levelMissionRect, {0, bannerShownY}, 1)
        .SetEase(Ease::OutSine)
        .SetDelay(0.75f)
        .OnComplete(this, [this] {
            tween::AnchorPos(levelMissionRect, {0, bannerHiddenY}, 0.5f)
                .SetEase(Ease::InSine)
                .SetDelay(4)
                .OnComplete(this, &RaceTutorialController::HideBanner);
        });
}

void RaceTutorialController::HideBanner() {
    if (tutorialStepSwipe && levelMissionRect) levelMissionRect->gameObject->SetActive(false);
}

Routine RaceTutorialController::TutorialRoutine() {
    co_await Seconds(3);
    SwipeTutorial();
}

void RaceTutorialController::OvertakeCheck() {
    if (SwipeComplete() && !OvertakeComplete() && !lockSystemNOS) StartCoroutine(OvertakeRoutine());
}

// Unlike OvertakeCheck, this starts the lesson whatever is already stored.
void RaceTutorialController::DoubleTapNOS() {
    StartCoroutine(DoubleTapRoutine());
}

void TutorialStep::Describe(Fields& fields) {
    fields("stepID", stepID)("triggered", triggered);
}

void TutorialStep::OnTriggerEnter(Collider& other) {
    if (triggered) return;
    // A body outside any car, such as traffic's, gives no lesson.
    const auto car = other.gameObject->GetComponentInParent<Car>();
    if (!car || !car->IsPlayer()) return;
    // Set only after the player test, so a rival driving through does not use up the lesson. It is
    // set even when no controller exists.
    triggered = true;
    if (RaceTutorialController::instance) RaceTutorialController::instance->TutorialStep(stepID);
}

}  // namespace tarnline::highway
