#pragma once

#include "game/Prelude.h"

namespace tarnline::highway {

/// The first race's lessons: a swipe, an overtake and nitro by a double tap, each pausing the race with its panel until
/// a press ends it, and the closing banner. Volumes on the road start them.
class RaceTutorialController : public Component {
public:
    /// The first one to wake, until it is destroyed.
    static inline Handle<RaceTutorialController> instance;

    void Describe(Fields& fields) override;

    /// 1 swipe, 2 overtake, 3 double tap, 4 the closing banner; any other does nothing.
    void TutorialStep(int stepID);

    static bool SwipeComplete();
    static void SetSwipeComplete(bool complete);
    static bool OvertakeComplete();
    static void SetOvertakeComplete(bool complete);
    static bool DoubleTapNosComplete();
    static void SetDoubleTapNosComplete(bool complete);
    static bool AllComplete() { return SwipeComplete() && OvertakeComplete() && DoubleTapNosComplete(); }
    static bool TutorialComplete() { return SwipeComplete(); }

    void SwipeTutorial();
    Routine OvertakeRoutine();
    Routine DoubleTapRoutine();
    /// The closing banner rises, rests and leaves.
    void TutorEndAnimations();
    /// Waits three seconds, then gives the swipe lesson.
    Routine TutorialRoutine();
    /// The overtake lesson, once the swipe is learnt and while no overtake lesson waits.
    void OvertakeCheck();
    void DoubleTapNOS();

    Handle<GameObject> tutorialStepSwipe;
    Handle<GameObject> tutorialStepOvertake;
    Handle<GameObject> tutorialStepDoubleTap;
    Handle<RectTransform> levelMissionRect;
    /// The banner's anchored heights: out of sight, where it waits, and in view, where it rests.
    float bannerHiddenY = -200;
    float bannerShownY = 513;

    // A press now ends that lesson.
    bool lockSystem = false;
    bool lockSystemNOS = false;
    bool lockSystemDoubleTap = false;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void StopAllGame();
    void ResumeAllGame();
    void LockInputs() { lockSystem = true; }
    void SwipeCheck();
    void OvertakeTutorialEnd();
    void DoubleTapTutorialEnd();
    /// Panels and the banner are shown only in a scene that has the lessons' panels.
    void Show(const Handle<GameObject>& panel, bool shown) const;
    void HideBanner();

    Tween bannerTween;
};

/// A volume on the tutorial's road that gives its lesson once, when the player's car enters it.
class TutorialStep : public Component {
public:
    void Describe(Fields& fields) override;

    int stepID = 1;
    bool triggered = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnline::highway
