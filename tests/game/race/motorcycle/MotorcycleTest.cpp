/*
 * Checks how the bike and its rider move: the wheelie after the start, and the lean while the
 * player holds a turn. Race events reach the bike through EventManager and touches through PubSub.
 * The effects are read from the Frame's pitch, the Bike's roll and the state of the Rider's
 * animator. The fixture opens the scene and steps once before each test, so that the components
 * are running before an event is sent. Many expected values are places along a movement, so the
 * amount of time stepped matters as much as the final pose.
 */
#include "engine/tween/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/race/motorcycle/Motorcycle.h"
#include "game/race/motorcycle/MotorcycleDrag.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

// Each state is long, so that its place barely moves in the few frames that a test looks.
const std::string bike = R"(
- name: Bike
  components:
    SuspensionController: {chasis: ./Frame/Chassis, skeleton: ., suspensionAxisVertical: X}
    MotorcycleDrag: {animator: ./Frame/Chassis/Rider, motor: ./Frame, maxEuler: 30, motorVerticalAxis: X}
  children:
    - name: Frame
      children:
        - name: Chassis
          children:
            - {name: Handlebar}
            - name: Rider
              components:
                Animator:
                  states:
                    - {name: InSpeedCont, length: 4, tracks: [{on: ., y: [[0, 0], [4, 0.1]]}]}
                    - {name: Idle, length: 4, tracks: [{on: ., y: [[0, 0], [4, 0.2]]}]}
                    - {name: acc, length: 4, tracks: [{on: ., z: [[0, 0], [4, -0.2]]}]}
                    - {name: InSpeed, length: 4, tracks: [{on: ., z: [[0, 0], [4, 0.2]]}]}
                    - {name: RightTurn, length: 4, tracks: [{on: ., rotationZ: [[0, 0], [4, -30]]}]}
                    - {name: LeftTurn, length: 4, tracks: [{on: ., rotationZ: [[0, 0], [4, 30]]}]}
    - {name: Leaner, components: {Motorcycle: {animator: ../Frame/Chassis/Rider, motorHandleSystem: ../Frame/Chassis/Handlebar}}}
)";

class MotorcycleTest : public engine::EngineTest {
protected:
    MotorcycleTest() {
        OpenScene(bike);
        Step();
    }

    // Brings the angle into the signed range around zero, so that a lean of -2.8 degrees does not
    // read as 357.2.
    static float Angle(std::string_view name, Axis axis) {
        return DeltaAngle(0, Named(name)->transform->LocalEulerAngles()[static_cast<int>(axis)]);
    }
    static std::string_view State() { return Named<Animator>("Rider")->CurrentState(); }
    /// As a share of the state entered, each of which is 4 s long.
    static float Fade() { return Named<Animator>("Rider")->FadeSeconds() / 4; }
    // Sets the bar's yaw in world space before publishing, because the turn is chosen from the yaw
    // at the moment the hold arrives. The second flag is what makes the touch a hold.
    static void Hold(float handlebarYaw) {
        Named("Handlebar")->transform->SetEulerAngles({0, handlebarYaw, 0});
        PubSub::Publish(InputEventArgs(false, true, false));
    }
    static void Release() { PubSub::Publish(InputEventArgs::ForcedRelease()); }
};

TEST_F(MotorcycleTest, TheFrontRisesInThreeSurgesHangsAndComesDown) {
    EventManager::DragRaceSetup();
    EXPECT_EQ(State(), "Idle");
    // A fade of 0.3 of a 4 s state is 1.2 s.
    EXPECT_FLOAT_EQ(Fade(), 0.3f);

    EventManager::DragStarted();
    EXPECT_EQ(State(), "acc");
    EXPECT_FLOAT_EQ(Fade(), 0.4f);
    // Seconds after "GO!", and the pitch by then. Those inside a movement tell its easing: out-sine, linear, out-quad.
    const struct {
        double at;
        float pitch;
        std::string_view state;
        float fade = 0.4f;
    } moments[] = {
        {0.3, 0, "acc"},
        {0.55, 18.38, "acc"},
        {0.77, 24, "acc"},
        {0.93, 24, "acc"},
        {1.1, 21.27, "acc"},
        {1.3, 18, "acc"},
        {1.46, 18, "acc"},
        {2.05, 29.9, "acc"},
        {2.1, 30, "InSpeed", 0.3f},
        {4.06, 30, "InSpeed", 0.3f},
        {4.4, 7.96, "InSpeed", 0.3f},
        {4.7, 0.1, "InSpeed", 0.3f},
        {4.76, 0, "InSpeedCont", 0.8f},
    };
    double now = 0;
    for (const auto& moment : moments) {
        // Both times are rounded to frames before they are subtracted, so rounding errors do not
        // add up over the list. At 60 frames a second, 0.77 s is frame 46 and 0.93 s is frame 56,
        // which makes ten steps.
        Step(static_cast<int>(std::lround(moment.at * Time::framesPerSecond) -
                              std::lround(now * Time::framesPerSecond)));
        now = moment.at;
        EXPECT_NEAR(Angle("Frame", Axis::X), moment.pitch, 0.1) << moment.at;
        EXPECT_EQ(State(), moment.state) << moment.at;
        EXPECT_FLOAT_EQ(Fade(), moment.fade) << moment.at;
    }
    // The frame must come back to exactly zero, not merely within the tolerance used above, or a
    // remainder would tilt the bike for the rest of the race.
    EXPECT_EQ(Named("Frame")->transform->LocalEulerAngles(), Vec3(0));
}

// Nothing in the game calls it; a sequence of the rider's may.
TEST_F(MotorcycleTest, TheInvokerRidesOnQuickly) {
    Named<MotorcycleDrag>("Bike")->AnimInvoker();
    EXPECT_EQ(State(), "InSpeed");
    EXPECT_FLOAT_EQ(Fade(), 0.1f);
}

TEST_F(MotorcycleTest, AWheelieTakesItsSignAndAxisFromTheBike) {
    // 34 is the length of the text replaced. The two must change together, or the YAML left behind
    // would be broken.
    OpenScene(std::string(bike).replace(bike.find("maxEuler: 30, motorVerticalAxis: X"), 34,
                                        "maxEuler: -20, motorVerticalAxis: Z"));
    Step();
    // Starts the frame askew on all three axes. The wheelie sets the whole rotation, so x and y
    // must end at 0 and not keep their 5 and 6.
    Named("Frame")->transform->SetLocalEulerAngles({5, 6, 7});
    EventManager::DragStarted();
    StepSeconds(2.1);
    const Vec3 pitch = Named("Frame")->transform->LocalEulerAngles();
    EXPECT_NEAR(DeltaAngle(0, pitch.z), -20, 0.05);
    EXPECT_NEAR(DeltaAngle(0, pitch.x), 0, 0.05);
    EXPECT_NEAR(DeltaAngle(0, pitch.y), 0, 0.05);
}

TEST_F(MotorcycleTest, TheHandlebarPicksTheTurnAndHowFarItLeans) {
    // With d degrees of turn, the start time is (d - 1) / 40. Yaw 339 is 21 degrees to the right
    // and gives 20 / 40 = 0.5. The roll runs from 0.5 to 0.4 for a right turn and from 0.4 to 0
    // for a left one, so halfway gives 0.45 and 0.2. Yaws of 1, 89, 271 and 359 are already
    // outside the turns and choose no lean.
    const struct {
        float yaw;
        std::optional<std::string_view> state;
        float startTime;
        float roll;
    } cases[] = {
        {339, "RightTurn", 0.5f, 0.45f},
        {21, "LeftTurn", 0.5f, 0.2f},
        // Turned past the whole of the state: the roll stops at the end of its span.
        {300, "RightTurn", 1.475f, 0.4f},
        {70, "LeftTurn", 1.725f, 0},
        {358, "RightTurn", 0.025f, 0.4975f},
        {2, "LeftTurn", 0.025f, 0.39f},
        {359, {}, 0, 0},
        {271, {}, 0, 0},
        {1, {}, 0, 0},
        {89, {}, 0, 0},
        {0, {}, 0, 0},
        {180, {}, 0, 0},
    };
    for (const auto& each : cases) {
        const auto lean = MotorcycleLean::ForYaw(each.yaw);
        ASSERT_EQ(lean.has_value(), each.state.has_value()) << each.yaw;
        // There is no state, start time or roll to compare when no lean is chosen.
        if (!lean) continue;
        EXPECT_EQ(lean->state, *each.state) << each.yaw;
        EXPECT_NEAR(lean->startTime, each.startTime, 1e-4) << each.yaw;
        EXPECT_NEAR(lean->roll, each.roll, 1e-4) << each.yaw;
    }
}

TEST_F(MotorcycleTest, AHoldLeansIntoTheTurnAndALetGoStandsItUp) {
    // A finger that comes down leans nothing: the lean waits for the hold.
    Named("Handlebar")->transform->SetEulerAngles({0, 339, 0});
    PubSub::Publish(InputEventArgs(true, false, false));
    StepSeconds(0.3);
    EXPECT_EQ(State(), "InSpeedCont");
    EXPECT_EQ(Angle("Bike", Axis::Z), 0);

    Hold(339);
    EXPECT_EQ(State(), "RightTurn");
    EXPECT_FLOAT_EQ(Fade(), 0.1f);
    // The state starts partway in, at the lean's start time, and the fresh fade has hardly moved
    // it yet.
    EXPECT_NEAR(Named<Animator>("Rider")->NormalizedTime(), 0.5, 0.01);
    // Thirty physics steps of 0.02 s, over the range that the bike widens to 28 degrees either way.
    StepSeconds(0.3);
    // The target is -28 + 56 * 0.45 = -2.8 degrees. After 15 of the 30 steps the bike is halfway
    // there.
    EXPECT_NEAR(Angle("Bike", Axis::Z), -1.4, 0.05);
    StepSeconds(0.3);
    EXPECT_NEAR(Angle("Bike", Axis::Z), -2.8, 0.01);

    Hold(21);
    EXPECT_EQ(State(), "LeftTurn");
    EXPECT_FLOAT_EQ(Fade(), 0.05f);
    EXPECT_NEAR(Named<Animator>("Rider")->NormalizedTime(), 0.5, 0.01);
    StepSeconds(0.3);
    // The new lean starts from the -2.8 already reached and heads for -28 + 56 * 0.2 = -16.8, so
    // its halfway point is -9.8.
    EXPECT_NEAR(Angle("Bike", Axis::Z), -9.8, 0.05);
    StepSeconds(0.3);
    EXPECT_NEAR(Angle("Bike", Axis::Z), -16.8, 0.01);

    // Straight on, the lean and the state stay as they were.
    Hold(90);
    StepSeconds(0.5);
    EXPECT_EQ(State(), "LeftTurn");
    EXPECT_NEAR(Angle("Bike", Axis::Z), -16.8, 0.01);

    Release();
    EXPECT_EQ(State(), "InSpeed");
    EXPECT_FLOAT_EQ(Fade(), 0.3f);
    StepSeconds(1);
    // Standing up takes two seconds, slower than the 0.6 s of leaning in: after one second half of
    // the 16.8 degrees remains.
    EXPECT_NEAR(Angle("Bike", Axis::Z), -8.4, 0.01);
    StepSeconds(1);
    EXPECT_NEAR(Angle("Bike", Axis::Z), 0, 0.01);
}

// The bar turns with the bike: what counts is where it points in the world.
TEST_F(MotorcycleTest, TheTurnIsReadFromTheHandlebarsWorldYaw) {
    // The yaws add up to 318 + 21 = 339, a right turn. Read locally, the bar's 21 would have
    // chosen LeftTurn.
    Named("Chassis")->transform->SetLocalEulerAngles({0, 318, 0});
    Named("Handlebar")->transform->SetLocalEulerAngles({0, 21, 0});
    PubSub::Publish(InputEventArgs(false, true, false));
    EXPECT_EQ(State(), "RightTurn");
    EXPECT_NEAR(Named<Animator>("Rider")->NormalizedTime(), 0.5, 0.01);
}

TEST_F(MotorcycleTest, AfterTheRaceIsLostTouchesOnlyStopItsOwnTweens) {
    const auto leaner = Named("Leaner")->transform;
    EventManager::GameOver();
    tween::LocalMoveY(leaner, 1, 5);
    Hold(339);
    EXPECT_FALSE(tween::IsTweening(leaner));
    Release();
    StepSeconds(1);
    // Neither the hold nor the release may change the rider's state or the roll once the game is
    // over.
    EXPECT_EQ(State(), "InSpeedCont");
    EXPECT_NEAR(Angle("Bike", Axis::Z), 0, 0.01);
    EXPECT_NEAR(leaner->LocalPosition().y, 0, 1e-6);
}

}  // namespace
}  // namespace tarnline
