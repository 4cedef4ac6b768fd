/*
 * Checks three camera rigs by moving a car by hand and watching what the rig does in each phase of
 * a race. The phases are set off by the static events DragStarted and DragLevelEnd, or, for the
 * base rig, by flags that a small subclass opens to the tests. Scene texts for a car are shared
 * and each test adds its own rig to them. Since phases build on one another, the order of events,
 * moves and steps within a test matters.
 */
#include "engine/assets/Files.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/rig/VirtualCamera.h"
#include "game/core/events/EventManager.h"
#include "game/presentation/cameras/CamBase.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

class SpareRigsTest : public engine::EngineTest {
protected:
    SpareRigsTest() : EngineTest(engine::Files::BesideProgram()) {}
};

// The movement component is disabled, so the car stays where a test puts it, yet its speed can
// still be set and read.
constexpr const char* standingCar = R"(
- {name: Hub, components: {EventManager: {}}}
- {name: Car, components: {PlayerCarMovement: {enabled: false, startGasCurve: [[0, 1]]}}}
)";

TEST_F(SpareRigsTest, ThePlainRigDriftsWhileItWaitsIsBoltedToTheCarAndGlidesToRestPastTheLine) {
    OpenScene(std::string(standingCar) + R"(
- name: Rig
  position: [-6, 2, 0]
  components: {CamController2: {cam: ./Eye}}
  children: [{name: Eye, position: [0, 1, -5]}])");
    const auto car = Named<PlayerCarMovement>("Car");
    const Transform& rig = *Named("Rig")->transform;
    const Transform& eye = *Named("Eye")->transform;
    const Vec3 home{0, 1, -5};

    StepSeconds(2);
    EXPECT_NE(eye.LocalPosition(), home);
    EXPECT_LE(glm::distance(eye.LocalPosition(), home), 1);
    car->transform->SetPosition({3, 0, 0});
    Step();
    // The car has moved by 3, but until DragStarted the rig must not follow.
    EXPECT_EQ(rig.Position(), Vec3(-6, 2, 0));

    EventManager::DragStarted();
    // Taken after the start and before any step, so it is the gap that the rig has to hold: (9,
    // -2, 0).
    const Vec3 gap = car->transform->Position() - rig.Position();
    // Small moves, a repeated place and a leap of 18, all with a sideways part: the rig must match
    // each one within the same step, with no smoothing.
    for (const float x : {3.5f, 4.5f, 12.0f, 12.0f, 30.0f}) {
        car->transform->SetPosition({x, 0, 0.25f * x});
        Step();
        EXPECT_EQ(car->transform->Position() - rig.Position(), gap) << x;
    }
    // The loop has already used five frames, so this makes 3.5 s since the start, by which time
    // the drifting camera must be back home. A second later it drifts again.
    StepSeconds(3.5 - 5.0 / 60);
    EXPECT_LT(glm::distance(eye.LocalPosition(), home), 0.01f);
    StepSeconds(1);
    EXPECT_NE(eye.LocalPosition(), home);

    // Past the line it glides at half the car's speed, which falls to nothing in 2 s along the default easing: a
    // third of the car's speed in all.
    car->speed = 36;
    const float carSpeed = car->GetInstantSpeed();
    const float atTheLine = rig.Position().x;
    EventManager::DragLevelEnd();
    Step();
    // The first frame runs at nearly the full half speed, for 1/60 s.
    EXPECT_NEAR(rig.Position().x - atTheLine, 0.5f * carSpeed / 60, 0.01f * carSpeed);
    StepSeconds(2.1);
    // Half the speed over 2 s, with an easing whose mean is one third, gives 0.5 * 2 / 3 of the
    // car's speed. The extra 0.1 s puts the check after the end of the glide.
    EXPECT_NEAR(rig.Position().x - atTheLine, carSpeed / 3, 0.02f * carSpeed);
    const Vec3 atRest = rig.Position();

    // Then the camera drifts once more, and stays.
    StepSeconds(7.6);
    const Vec3 settled = eye.LocalPosition();
    StepSeconds(2);
    EXPECT_EQ(rig.Position(), atRest);
    EXPECT_EQ(eye.LocalPosition(), settled);
    EXPECT_LE(glm::distance(settled, home), 1);
}

TEST_F(SpareRigsTest, AnOpenLessonFreezesThePlainRigsCamera) {
    OpenScene(std::string(standingCar) + R"(
- {name: Rig, components: {CamController2: {cam: ./Eye}}, children: [{name: Eye}]})");
    const Transform& eye = *Named("Eye")->transform;
    StepSeconds(1);
    DragNewTutorialManager::TriggerTutorialStep(true);
    // Read with no step after the trigger, so the freeze has to hold from the very next frame.
    const Vec3 frozen = eye.LocalPosition();
    StepSeconds(1);
    EXPECT_EQ(eye.LocalPosition(), frozen);
    DragNewTutorialManager::TriggerTutorialStep(false);
    Step();
    EXPECT_NE(eye.LocalPosition(), frozen);
}

// Without gravity the car needs no ground, and with its controller disabled it moves only by the
// velocity or the place that a test gives it. One node serves as all four wheels.
constexpr const char* physicalCar = R"(
- {name: Hub, components: {EventManager: {}}}
- name: Car
  components:
    Rigidbody: {gravity: false}
    BoxCollider: {}
    DragCarController: {enabled: false, chasis: ./Body, WheelFL: ./Wheel, WheelFR: ./Wheel, WheelRL: ./Wheel, WheelRR: ./Wheel}
  children: [{name: Body}, {name: Wheel}]
)";

TEST_F(SpareRigsTest, TheFollowerKeepsItsPlaceBesideTheCarAtTheCarsOwnPace) {
    OpenScene(std::string(physicalCar) + R"(
- {name: Follower, position: [-6, 3, 2], components: {CameraFollower: {}}})");
    const auto car = Named<Rigidbody>("Car");
    const Transform& follower = *Named("Follower")->transform;
    Step();

    // A car that is put somewhere, rather than driven, leaves it where it was.
    car->transform->SetPosition({5, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(follower.Position(), Vec3(-6, 3, 2));

    car->velocity = {20, 0, 0};
    StepSeconds(2);
    // The car was put 5 ahead before it drove, so matching its speed alone would leave the
    // follower 5 behind. It must regain its offset from the car, to within the distance driven in
    // one fixed step.
    EXPECT_LT(glm::distance(follower.Position(), car->transform->Position() + Vec3(-6, 3, 2)), 20 * Time::fixedDelta);
    // The car drives about 40 on from 5, which puts the follower near 39. This rules out that both
    // simply stood still.
    EXPECT_GT(follower.Position().x, 30);
}

TEST_F(SpareRigsTest, TheFollowerHandsTheCarToItsVirtualCameraAtTheLaunchAndStaysPut) {
    OpenScene(std::string(physicalCar) + R"(
- {name: Chase, components: {VirtualCamera: {}}}
- {name: Follower, position: [-6, 3, 2], components: {CameraFollower: {virtualCam: /Chase}}})");
    const auto car = Named<Rigidbody>("Car");
    const auto chase = Named<engine::VirtualCamera>("Chase");
    Step();
    EXPECT_FALSE(chase->follow);

    EventManager::DragStarted();
    // No step comes between, so the handover happens within the event itself.
    EXPECT_EQ(chase->follow, car->transform);
    car->velocity = {20, 0, 0};
    StepSeconds(1);
    EXPECT_GT(car->transform->Position().x, 10);
    EXPECT_EQ(Named("Follower")->transform->Position(), Vec3(-6, 3, 2));
}

/// The base's steps, with its phases in a test's hands. It follows `car` at `speed` once a frame.
struct BareRig : CamBase {
    // These names are the ones that the scene texts below use to set the fields.
    void Describe(Fields& fields) override {
        fields("mainCam", mainCam)("maxDistance", maxDistance)("car", car)("speed", speed);
    }
    // Without a car the rig doesn't move by itself, so the aiming tests leave `car` unset and call
    // Rotater directly.
    void LateUpdate() override {
        if (car) Mover(car, speed);
    }
    using CamBase::camCollTrigger, CamBase::isRacePreStart, CamBase::isRaceStarted, CamBase::playerSpeed;
    Handle<Transform> car;
    float speed = 0;
};
// Lets a scene text name BareRig as a component.
CONTENT_TYPE(BareRig);

TEST_F(SpareRigsTest, TheBaseRigTrailsTheCarNoFasterThanToldAndGlidesPastTheLine) {
    OpenScene(R"(
- {name: Car, position: [10, 0, 0]}
- {name: Rig, position: [0, 4, -8], components: {BareRig: {car: /Car, speed: 60}}})");
    const auto rig = Named<BareRig>("Rig");
    const auto x = [&] { return rig->transform->Position().x; };

    Step();
    // With no phase set the rig stays where it is, although it has a car to follow.
    EXPECT_EQ(x(), 0);
    rig->isRacePreStart = true;
    Step();
    // A speed of 60 allows 1 unit in a frame of 1/60 s.
    EXPECT_FLOAT_EQ(x(), 1);
    Step(20);
    // Twenty more steps could carry it to 21, but it stops 2.5 short of the car at 10 and keeps
    // its own height and depth.
    EXPECT_EQ(rig->transform->Position(), Vec3(7.5f, 4, -8));

    rig->camCollTrigger = true;
    rig->playerSpeed = 30;
    Step();
    // Past the line it no longer holds to the car, but glides at half of playerSpeed: 0.5 * 30 /
    // 60 = 0.25 in one step.
    EXPECT_FLOAT_EQ(x(), 7.75f);
}

TEST_F(SpareRigsTest, TheBaseRigAimsBesideTheCarWhileTheRivalIsCloseTurnsSlowlyBeforeTheLaunchAndNotPastTheLine) {
    OpenScene(R"(
- {name: Player, position: [0, 0, 20]}
- {name: Rival}
- {name: Rig, components: {BareRig: {mainCam: ./Eye, maxDistance: 10}}, children: [{name: Eye}]})");
    const auto rig = Named<BareRig>("Rig");
    const auto eye = Named("Eye")->transform;
    const auto player = Named("Player")->transform;
    const auto rival = Named("Rival")->transform;
    // Euler angles may read from 0 to 360, so a small turn to the left would show as about 355.
    // DeltaAngle gives it a sign.
    const auto yaw = [&] { return engine::DeltaAngle(0, eye->LocalEulerAngles().y); };
    const auto aimAt = [&](float rivalX) {
        rival->SetPosition({rivalX, 0, 20});
        rig->Rotater(player, rival);
    };

    // The rig sees the player's car 20 ahead. The aim moves towards the rival's side by 3.5 when the two run level
    // and by less as the gap grows, to none at 10. Level and on one line, the cars give no side to move to.
    rig->isRaceStarted = true;
    // The shift is 3.5 * (1 - gap / 10): a gap of 2 gives 2.8 and one of 5 gives 1.75. Each call
    // reaches its aim at once, whatever the last one was. The final pair leaves the yaw at 0, from
    // which the next check starts.
    for (const auto& [rivalX, aimX] : {std::pair{2.0f, 2.8f}, {5, 1.75f}, {-5, -1.75f}, {15, 0}, {0, 0}}) {
        aimAt(rivalX);
        EXPECT_NEAR(yaw(), glm::degrees(std::atan2(aimX, 20.0f)), 0.001) << rivalX;
    }

    rig->isRaceStarted = false;
    aimAt(5);
    // The full aim would be about 5 degrees, but before the launch one call turns by only 0.3
    // degrees a second over one fixed step.
    EXPECT_NEAR(yaw(), 0.3f * Time::fixedDelta, 1e-4);
    rig->camCollTrigger = true;
    aimAt(-5);
    // The rival has changed sides, yet the yaw keeps the value of the call before.
    EXPECT_NEAR(yaw(), 0.3f * Time::fixedDelta, 1e-4);
}

TEST_F(SpareRigsTest, BeforeTheLaunchTheBaseRigTurnsItsWholeAimByOneStepTheShortWayRound) {
    OpenScene(R"(
- {name: Player, position: [0, 0, 20]}
- {name: Rival, position: [5, 5, 20]}
- {name: Rig, components: {BareRig: {mainCam: ./Eye, maxDistance: 10}}, children: [{name: Eye}]})");
    const auto rig = Named<BareRig>("Rig");
    const auto eye = Named("Eye")->transform;
    const auto player = Named("Player")->transform;
    const auto rival = Named("Rival")->transform;
    const auto turnFromRest = [&] {
        const Vec3 angles = eye->LocalEulerAngles();
        return Vec3(engine::DeltaAngle(0, angles.x), engine::DeltaAngle(0, angles.y), engine::DeltaAngle(0, angles.z));
    };

    // The rival runs beside and above the player, so the aim lifts and swings at once: up is below 0 degrees about x.
    rig->isRaceStarted = true;
    rig->Rotater(player, rival);
    const Vec3 full = turnFromRest();
    // Both angles must be clearly in play, or the comparison of directions below would prove
    // little.
    ASSERT_LT(full.x, -1);
    ASSERT_GT(full.y, 1);

    // Before the launch one call turns it along the same line, by one step over both angles together.
    eye->SetLocalEulerAngles(Vec3(0));
    rig->isRaceStarted = false;
    rig->Rotater(player, rival);
    const Vec3 step = turnFromRest();
    // Turning each angle by a full step of its own would make this about 1.4 times too long.
    EXPECT_NEAR(glm::length(step), 0.3f * Time::fixedDelta, 1e-5);
    // The two directions must agree, so each angle gets its share of the step. The lift reads as
    // just under 360, and going there the long way round would flip its sign and fail here.
    EXPECT_NEAR(glm::dot(glm::normalize(step), glm::normalize(full)), 1, 1e-4);
}

}  // namespace
}  // namespace tarnline
