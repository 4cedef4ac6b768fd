/*
 * Takes a car between garage and track and checks that its drift and drag sides are switched over
 * properly each time.
 */
#include "game/garage/drift/CarController.h"
#include "game/race/RaceTest.h"
#include "game/race/car/CarConfigurator.h"

namespace tarnline {
namespace {

using CarConfiguratorTest = RaceTest;

TEST_F(CarConfiguratorTest, ACarWhoseDragModelWasOffStillRaces) {
    OpenGarage();
    Player().SetEnabled(false);
    GoToTheTrack();
    // Getting this far proves that the drag model was switched on again.
    Play("drive green until distance > 10");
    EXPECT_FALSE(Player().GetComponent<CarController>()->IsEnabled());
}

TEST_F(CarConfiguratorTest, ACarThatLeftBeforeItBrakedDriftsAgainAndWaitsForItsNextCall) {
    OpenGarage();
    const Vec3 driftPlace = Player().transform->LocalPosition();
    GoToTheTrack();
    Play("drive grey\nwait until ready Retry");
    // A car at rest would not test leaving before the braking is done.
    ASSERT_GT(Player().speed, 0);
    Play("tap Retry\nwait until scene is DRIFT\nwait 1");
    EXPECT_TRUE(Player().GetComponent<CarController>()->IsEnabled());
    EXPECT_LT(glm::distance(Player().transform->LocalPosition(), driftPlace), 0.5);

    GoToTheTrack();
    driver.Wait(0.5);
    // Speed left over from the last race would have moved it off this place within the half
    // second.
    EXPECT_FLOAT_EQ(Player().transform->Position().x, -18.6f);
}

}  // namespace
}  // namespace tarnline
