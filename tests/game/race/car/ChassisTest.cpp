/*
 * Turns the body and wheels of bare test cars and reads the angles back after a set time.
 * Suspension and wheels are called directly, with no race around them, so each angle comes from
 * the calls in the test.
 */
#include "game/race/car/SuspensionController.h"
#include "game/race/car/WheelRotater.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

class ChassisTest : public engine::EngineTest {
protected:
    ChassisTest() {
        // The body starts turned by 20 degrees about Y, to show that a tilt about Z leaves the
        // other axes alone.
        OpenScene(R"(
- name: Car
  components:
    SuspensionController: {chasis: ./Body, skeleton: ./Frame}
    WheelRotater: {FL: ./FL, FR: ./FR, RL: ./RL, RR: ./RR}
  children: [{name: Body, rotation: [0, 20, 0]}, {name: Frame}, {name: FL}, {name: FR}, {name: RL}, {name: RR}])");
    }

    static float Angle(std::string_view name, Axis axis) {
        // Folds the angle into a signed one, so 358.02 degrees reads as -1.98.
        return DeltaAngle(0, Named(name)->transform->LocalEulerAngles()[static_cast<int>(axis)]);
    }
};

TEST_F(ChassisTest, TheBodyTiltsOnItsOwnAxisAndComesLevelAgain) {
    const auto suspension = Named<SuspensionController>("Car");
    suspension->OnLaunch(0.6f, true);
    // Half of the 0.6 seconds, where the tilt is greatest; the other half brings it back.
    StepSeconds(0.3);
    EXPECT_NEAR(Angle("Body", Axis::Z), -1.98, 0.01);
    StepSeconds(0.3);
    EXPECT_NEAR(Angle("Body", Axis::Z), 0, 0.01);
    EXPECT_NEAR(Angle("Body", Axis::Y), 20, 0.01);

    suspension->DORotateVertical(-1);
    suspension->DORotateHorizontal(0.75f, 5);
    Step(8);
    EXPECT_NEAR(Angle("Body", Axis::Z), 6, 0.01);
    EXPECT_NEAR(Angle("Frame", Axis::Z), 3.5, 0.01);
}

TEST_F(ChassisTest, WheelsSkidByAxleAndATimedRollStops) {
    const auto wheels = Named<WheelRotater>("Car");
    wheels->RotateUpdate(10);
    wheels->SkidUpdateRear(30);
    // All wheels got 10 degrees and the rear ones 30 more.
    EXPECT_NEAR(Angle("FL", Axis::X), 10, 0.01);
    EXPECT_NEAR(Angle("RR", Axis::X), 40, 0.01);

    wheels->RotateForward(3);
    StepSeconds(2.2);
    EXPECT_NEAR(Angle("FR", Axis::X), 72, 0.1);
    // This makes 3.2 seconds in all, past the 3 that the roll lasts.
    StepSeconds(1);
    EXPECT_FALSE(tween::IsTweening(wheels->FR));
}

TEST_F(ChassisTest, AMotorcycleSpinsItsOneWheelAnAxle) {
    // The left wheels are not given, so each call has to pass over them and still turn the right
    // ones.
    OpenScene(R"(
- {name: Bike, components: {WheelRotater: {FR: ./Front, RR: ./Rear}}, children: [{name: Front}, {name: Rear}]})");
    const auto wheels = Named<WheelRotater>("Bike");
    wheels->RotateUpdate(10);
    wheels->SkidUpdateRear(30);
    EXPECT_NEAR(Angle("Front", Axis::X), 10, 0.01);
    EXPECT_NEAR(Angle("Rear", Axis::X), 40, 0.01);

    wheels->RotateForward(3);
    StepSeconds(3.1);
    EXPECT_FALSE(tween::IsTweening(wheels->FR));
    EXPECT_FALSE(tween::IsTweening(wheels->RR));
}

}  // namespace
}  // namespace tarnline
