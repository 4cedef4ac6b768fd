/*
 * Plays the drag tutorial on the track and checks when its steps appear, hold the race and let it
 * go on. Each test starts from the garage's boot and the way to the track, then drives by script
 * and looks at rpm, gear, distance and the visible steps.
 */
#include "engine/audio/AudioListener.h"
#include "game/race/opponent/AICarController.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "game/screens/dragtutorial/TutorialCarSettings.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

class DragTutorial : public GameTest {
protected:
    void SetUp() override { Play("seed MyFirstTime 1\ninclude steps/boot.steps\ninclude steps/to-the-track.steps"); }
};

TEST_F(DragTutorial, RevvingBeforeTheFirstStepDoesNotReleaseTheCountdown) {
    // The throttle is already down when the step appears. Revs gained before it must not pass it,
    // so there is still no countdown eight seconds after the release.
    Play(R"(
        press at 0.5 0.6
        wait until rpm > 6000
        wait until visible RevStep
        release
        wait 8
        expect gone Countdown
        drive green
        expect screen is WIN
    )");
}

TEST_F(DragTutorial, AShiftStepHoldsTheRaceInSilenceUntilItIsTapped) {
    // An unchanged distance after two seconds shows that the race itself stands still, not just
    // its controls.
    Play("drive green until visible ShiftStep\nremember distance as here\nwait 2\nexpect distance is $here");
    EXPECT_EQ(AudioListener::Volume(), 0);
    Play("expect visible TutorialBackdrop\ntap ShiftStep\nexpect gear is 2");
    EXPECT_EQ(AudioListener::Volume(), 1);

    Play("wait until visible SecondShiftStep\nexpect gone TutorialBackdrop\ntap SecondShiftStep\nexpect gear is 3");
    // The event is written once the second shift is done, but the tutorial's status is not set by
    // it: a restart before the finish leaves that false.
    Play("expect file events.jsonl contains TutorialCompleted\nrestart");
    EXPECT_FALSE(DragNewTutorialManager::GetTutorialStatus()) << "a race that was left counts for nothing";
}

TEST_F(DragTutorial, TheLampsComeOnOnlyOnceTheLessonHasTaughtTheNeedle) {
    Play("wait until visible RevStep\nexpect gone Lamps\ndrive green until visible ShiftStep\nexpect visible Lamps");
}

TEST_F(DragTutorial, ThePhysicalOpponentComesWithItsGearbox) {
    EXPECT_EQ(TutorialCarSettings::Instance()->GetCar()->gearBox.size(), 3u);
}

}  // namespace
}  // namespace tarnline
