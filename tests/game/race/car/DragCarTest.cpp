/*
 * Tests a car during a drag race: shifts, nitro, braking, pausing and the finish line. The fixture
 * brings every test to the track with two nitro charges. Most tests then drive to a certain state,
 * step in with a direct call or an event, and check speed, gear or race time some frames later.
 */
#include "game/race/RaceTest.h"
#include "game/race/car/GearProperties.h"
#include "game/race/flow/DragCompletedCollider.h"

namespace tarnline {
namespace {

class DragCarTest : public RaceTest {
protected:
    DragCarTest() {
        OpenGarage();
        // Given in the garage, so the charges are there when the race begins.
        EventManager::AddNos(2);
        GoToTheTrack();
    }

    /// Shifts, does `meanwhile` during the fall, and holds the car to its speed until it climbs again.
    void ExpectShiftWithoutAJump(const std::function<void()>& meanwhile) {
        const float before = Player().speed;
        Play("tap at 0.5 0.5");
        // The tap has to have opened the clutch, or the rest would compare speeds without any
        // shift.
        ASSERT_TRUE(Player().clutch);
        meanwhile();
        WaitFor([] { return !Player().clutch; });
        // One frame past the clutch, where a wrong match of revs and speed would show as a jump.
        driver.Step();
        EXPECT_NEAR(Player().speed, before, 1);
    }
};

TEST_F(DragCarTest, AShiftFromTheVeryTopFallsToTheSameSpeed) {
    Play("drive green until speed > 20");
    // Exact equality works because the revs are held at this very value.
    WaitFor([] { return Player().engineRPM == GearProperties::Instance()->shiftRpmMax; });
    ExpectShiftWithoutAJump([] {});
}

TEST_F(DragCarTest, NitroDuringAShiftWaitsForTheClutch) {
    Play("drive green until speed > 65");
    ExpectShiftWithoutAJump([] { EventManager::NitroHandler(true); });
    // The second shift needs the car to accept one again. It covers nitro going off during a
    // shift, as the first covers it coming on.
    WaitFor([] { return Player().shiftUpAvailable; });
    ExpectShiftWithoutAJump([] { EventManager::NitroHandler(false); });
}

TEST_F(DragCarTest, ACarOnTheLimiterStillBrakes) {
    Play("drive green until gear is 2");
    WaitFor([] { return Player().engineRPM == GearProperties::Instance()->shiftRpmMax; });
    Player().StartStopCarRoutine(0);
    WaitFor([] { return Player().raceComplete; });
    // As if the limiter had peaked in the very frame of the braking.
    Player().engineRPM = GearProperties::Instance()->shiftRpmMax;
    // The flag falls once the car has finished stopping, so a car stuck on the limiter would run
    // out the wait.
    WaitFor([] { return !Player()._isDragScene; }, 3);
    EXPECT_LT(Player().speed, 1);
}

// Past the list the opponent races on the player's gear box, and brakes on it too.
TEST_F(DragCarTest, ABrakingCarKeepsItsOwnCurveWhenAnotherBrakesOnTheSameBox) {
    Play("drive green until gear is 2");
    Player().StartStopCarRoutine(0);
    WaitFor([] { return Player().raceComplete; });
    driver.Step();
    const float before = Player().speed;
    // Sets the shared box to a standstill, as another car braking on it could. A player's car that
    // took its speed from there would drop to 0 in the next frame.
    Player().gear->SetBrakeSpeed(0);
    driver.Step();
    EXPECT_NEAR(Player().speed, before, before * 0.1f);
    // Keeps the comparison above meaningful, since a tenth of almost nothing would prove little.
    EXPECT_GT(before, 30);
}

TEST_F(DragCarTest, AShiftToAGearThatDoesNotExistIsIgnored) {
    DriveUntil([] { return !Player().HasHigherGear() && Player().shiftUpAvailable; });
    Player().TutorialShiftAdapter();
    // The car is in its last gear, so neither the next gear nor -1 exists. Gears count from 0,
    // which puts the last at the total less one.
    Player().StupidGearChanged(-1);
    EXPECT_EQ(Player().currentGear, Player().totalGear() - 1);
    EXPECT_FALSE(Player().clutch);
}

TEST_F(DragCarTest, APauseIsLeftOutOfTheRaceTime) {
    DriveUntil([] { return Player().engineStart; });
    driver.Wait(1);
    EventManager::PauseDrag(true);
    const float x = Player().transform->Position().x;
    driver.Wait(5);
    EXPECT_EQ(Player().transform->Position().x, x);
    EventManager::PauseDrag(false);
    driver.Wait(1);
    Player().StartStopCarRoutine(0);
    // One second before the pause and one after it make 2; the 5 paused seconds would have made it
    // 7.
    EXPECT_NEAR(Player().raceTime, 2, 0.04);
}

TEST_F(DragCarTest, NitroFiresOnceAndIsChargedWhenItEndsOrTheRaceDoes) {
    // The count stays at 2 while the nitro burns and drops to 1 when it ends, after which the
    // button is dead for that race. In the second race it is lit close to the finish, so the end
    // of the race cuts it off and takes the last charge.
    Play(R"(
        drive green until speed > 10
        expect not ready NitroButton
        drive green with nitro until burning
        expect nitro is 2
        drive green until not burning
        expect nitro is 1
        expect not ready NitroButton
        drive green
        wait until ready WinNoThanks
        tap WinNoThanks
        wait until scene is DRIFT
        include steps/to-the-track.steps
        drive green until distance > 480
        tap NitroButton
        drive green until race-time > 0
        expect not burning
        wait 5
        expect nitro is 0)");
}

TEST_F(DragCarTest, TheFinishLineHearsOfAClosedInterstitialOnlyWhileItIsOn) {
    DriveUntil([] { return Player().engineStart; });
    const auto line = FindObjectOfType<DragCompletedCollider>();
    ASSERT_TRUE(line);
    DragCompletedCollider::InterstitialClosed();
    EXPECT_TRUE(line->interstitialClosed);

    // Cleared first, or the mark of the earlier call would hide whether the disabled line heard
    // this one.
    line->interstitialClosed = false;
    line->SetEnabled(false);
    DragCompletedCollider::InterstitialClosed();
    EXPECT_FALSE(line->interstitialClosed);
}

}  // namespace
}  // namespace tarnline
