/*
 * Checks the cars that are driven by the physics engine: how their gears are laid out, what a
 * shift gains or costs, and how an automatic car and a lifting front behave over time. The first
 * two are plain functions. The others open a small scene with only what the component needs, send
 * it race events or call it directly, and step the clock. The automatic car needs its gear box
 * built from code before the start if it is to go through the gears.
 */
#include "engine/scene/Instantiate.h"
#include "game/race/RaceTest.h"
#include "game/race/opponent/AICarController.h"
#include "game/race/physical/DragCarController.h"
#include "game/race/physical/Lifter.h"
#include "game/race/stick/Gear.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FloatEq;

auto Spans(float min, float max) {
    return testing::AllOf(Field(&Gears::minSpeed, FloatEq(min)), Field(&Gears::maxSpeed, FloatEq(max)));
}

TEST(PhysicalGearsTest, TheLowerGearsShareTheSpeedInWholeSteps) {
    // 185 / 3 is about 61.7, which goes down to a step of 60, and the last gear takes what is left
    // up to 185. Each later gear starts at 95% of the one before it, so 60 gives 57 and 120 gives
    // 114.
    EXPECT_THAT(BuildGearBox(3, 185, 300), ElementsAre(Spans(0, 60), Spans(57, 120), Spans(114, 185)));
    // 200 / 7 is about 28.6 and goes down to 25, so the sixth gear ends at 6 * 25 = 150.
    EXPECT_EQ(BuildGearBox(7, 200, 300)[5].maxSpeed, 150);
    EXPECT_FLOAT_EQ(BuildGearBox(2, 200, 300)[0].maxRatio, 2.5f);
    EXPECT_FLOAT_EQ(BuildGearBox(2, 200, 900)[0].maxRatio, 1.5f);
    EXPECT_THAT(BuildGearBox(0, 200, 300), testing::IsEmpty());
}

TEST(PhysicalGearsTest, AShiftInTheWindowGainsAndAMissCosts) {
    // Negative seconds are time gained. Inside the window the gain grows in a straight line from 0
    // at 2500 to half a second at 3100. Only 200 rpm later the shift costs more than a second.
    for (const auto& [rpm, seconds] : {std::pair{2500.0f, 0.0}, {2800, -0.25}, {3100, -0.5}, {3300, 1.071}, {200, 3}}) {
        EXPECT_NEAR(ShiftTimingSeconds(rpm, {2500, 3100}), seconds, 0.001) << rpm;
    }
}

using PhysicalCarTest = engine::EngineTest;

/// An automatic car on the race's hub, its fields beyond those given left as they come.
std::string AutomaticCar(std::string_view fields) {
    // Doubled braces come out as single ones. The extra fields are inserted in the middle of a
    // list, so any that are given must end with a comma and a space.
    return fmt::format(R"(
- {{name: Hub, components: {{EventManager: {{}}}}}}
- name: Car
  components:
    Rigidbody: {{gravity: false}}
    BoxCollider: {{}}
    AICarController: {{GearSystem: Automatic, {}chasis: ./Body, WheelFL: ./Wheel, WheelFR: ./Wheel, WheelRL: ./Wheel,
                      WheelRR: ./Wheel}}
  children: [{{name: Body}}, {{name: Wheel}}])",
                       fields);
}

TEST_F(PhysicalCarTest, AnAutomaticCarRollsUpShiftsToTheTopAndRunsOut) {
    OpenScene(AutomaticCar("startMove: true, "));
    const auto car = Named<AICarController>("Car");
    bool ready = false;
    float published = 0;
    EventManager::OnReadyForRace.Add(car.Get(), [&] { ready = true; });
    EventManager::OnRaceTimePublished.Add(car.Get(), [&](float seconds, bool) { published = seconds; });

    // Comes before the pole position and the start, so that the car has its four gears when it is
    // told to race.
    car->InitAIGearBox(4, 200, 300);
    EventManager::CallPolePosition();
    StepUntil([&] { return ready; });
    // The roll up to the line ends 15 units along, and only then does the car report ready.
    EXPECT_NEAR(car->transform->Position().x, 15, 0.01);

    EventManager::DragStarted();
    StepSeconds(15);
    // Gears count from 0, so 3 is the last of the four.
    EXPECT_EQ(car->currentGear, 3);
    EXPECT_NEAR(car->GetSpeed(), 200, 1);
    EXPECT_GT(car->transform->Position().x, 400);

    car->StopCar();
    StepSeconds(3.1);
    // The published time is that of the stop, not of the 3.1 s of braking after it.
    EXPECT_NEAR(published, 15, 0.01);
    EXPECT_NEAR(car->GetSpeed(), 0, 0.01);
}

TEST_F(PhysicalCarTest, ACarWhoseGearBoxWasNeverBuiltStartsWithoutFailing) {
    OpenScene(AutomaticCar(""));
    const auto car = Named<AICarController>("Car");
    // InitAIGearBox is not called here. The car must get through two seconds of racing with no
    // gears to look up.
    EventManager::DragStarted();
    EXPECT_NO_THROW(StepSeconds(2));
    EXPECT_EQ(car->currentGear, 1);
}

TEST_F(PhysicalCarTest, TheFrontLiftsInTheTwoLowGearsAndTheBodyNodsOnlyOnceItIsDown) {
    OpenScene(R"(
- name: Front
  components:
    Lifter: {liftTransform: ., liftAngles: [[20, 0, 0], [10, 0, 0]], liftPositions: [[0, 0.6, 0], [0, 0.3, 0]]})");
    const auto lifter = Named<Lifter>("Front");
    const Transform& front = *lifter->transform;
    EXPECT_FALSE(lifter->CanShift());
    // Gear 1 uses the first angle and position, and gear 2 the second. While the front is up,
    // CanShift stays false.
    for (const auto& [gear, angle, height] : {std::tuple{1, 20, 0.6}, {2, 10, 0.3}}) {
        lifter->Lift(gear);
        StepSeconds(2);
        EXPECT_NEAR(front.LocalEulerAngles().x, angle, 0.5);
        EXPECT_NEAR(front.LocalPosition().y, height, 0.02);
        EXPECT_FALSE(lifter->CanShift());
    }

    lifter->Lift(3);
    // The front has been told to come down but has not arrived, so the answer changes only after
    // the descent.
    EXPECT_FALSE(lifter->CanShift());
    StepSeconds(1.1);
    EXPECT_TRUE(lifter->CanShift());
    EXPECT_FLOAT_EQ(front.LocalPosition().y, -0.2f);
}

}  // namespace
}  // namespace tarnline
