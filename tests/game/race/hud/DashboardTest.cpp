/*
 * Plays scripted races through the whole game and looks at the dashboard while they run. Each case
 * opens the garage and goes to the track before its own script starts. They cover memory use
 * during a climb, text left over from a lost race, and the lamps at the start.
 */
#include "drive/Allocations.h"
#include "game/race/RaceTest.h"

namespace tarnline {
namespace {

using Dashboard = RaceTest;

TEST_F(Dashboard, AClimbThroughAGearAllocatesNothing) {
    OpenGarage();
    GoToTheTrack();
    Play("drive green until gear is 4\nwait 0.8");
    int framesThatAllocate = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const int64_t before = drive::AllocationCount();
        driver.Step();
        // Counts frames, not allocations, so a failure tells how many of the 40 frames were
        // affected.
        framesThatAllocate += drive::AllocationCount() > before;
    }
    EXPECT_EQ(framesThatAllocate, 0);
}

TEST_F(Dashboard, TheLastWordsOfOneRaceDoNotOpenTheNext) {
    OpenGarage();
    GoToTheTrack();
    // The first race must have put words in LiveShift, or the empty text after the retry would
    // prove nothing.
    Play(R"(
        drive green until gear is 2
        wait until text LiveShift != ""
        wait until screen is FAIL within 60
        wait until ready Retry
        tap Retry
        wait until scene is DRIFT
        wait until ready RaceButton
        tap RaceButton
        wait until screen is DRAG
        wait 0.1
        expect text LiveShift is ""
    )");
}

TEST_F(Dashboard, TheLampsAreOnFromTheStartInARaceAfterTheLesson) {
    OpenGarage();
    GoToTheTrack();
    Play("wait until rpm > 0\nexpect visible Lamps");
}

}  // namespace
}  // namespace tarnline
