/*
 * Checks the cameras that film a race and the small props that react to them. The first two tests
 * play a race through RaceTest and read the camera's nodes at timed moments, so each number holds
 * only for the waits before it. The others describe a few nodes as scene text, step the scene and
 * compare places and angles with values that can be worked out by hand.
 */
#include "engine/assets/Files.h"
#include "engine/render/Camera.h"
#include "game/race/RaceTest.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

/// Whole, between the race bar and the tachometer.
bool IsInTheClear(const Component& car) {
    // Three points stand for the whole car: both sides low at one end, and the middle at a height
    // of 1.5 at the other. They are in the car's own space, so they turn with it.
    for (const Vec3 corner : {Vec3(-0.9f, 0, -2), Vec3(0.9f, 0, -2), Vec3(0, 1.5f, 2)}) {
        const Vec3 seen = Camera::Main()->WorldToViewportPoint(car.transform->TransformPoint(corner));
        if (!Rect{{0, 0.3f}, {1, 0.85f}}.Contains(seen)) return false;
    }
    return true;
}

using RaceCameraTest = RaceTest;

TEST_F(RaceCameraTest, ShowsBothCarsAtTheStartAndNeverLosesThePlayerAndStopsPastTheLine) {
    OpenGarage();
    EventManager::AddNos(1);
    GoToTheTrack();
    DriveUntil([] { return Player().engineStart; });
    EXPECT_TRUE(IsInTheClear(Opponent()));

    int framesLost = 0;
    drive::RaceDriver(driver, {.nitro = true}).DriveUntil([&] {
        // The count is a side effect of the stop condition, so the frame in which input ends is
        // judged as well.
        framesLost += !IsInTheClear(Player());
        return !Player().canInput;
    });
    EXPECT_EQ(framesLost, 0);

    const Transform& rig = *GameObject::Find("CameraRig")->transform;
    const float atTheLine = rig.Position().x;
    driver.Wait(1.7);
    const float atRest = rig.Position().x;
    driver.Wait(0.5);
    EXPECT_GT(atRest, atTheLine + 10);
    // An exact match: after 1.7 s not even the tail of an easing may be left.
    EXPECT_EQ(rig.Position().x, atRest);
}

TEST_F(RaceCameraTest, NitroCutsTheLaunchSweepShortAndItsBobEndsAtRest) {
    OpenGarage();
    GoToTheTrack();
    const Transform& dolly = *GameObject::Find("Dolly")->transform;
    const Transform& eye = *Camera::Main()->transform;
    // Read before the launch, since the bob moves this node and the last check needs its place at
    // rest.
    const Vec3 rest = eye.LocalPosition();
    DriveUntil([] { return Player().engineStart; });
    driver.Wait(1.25);
    EXPECT_NEAR(dolly.LocalPosition().x, -2.5, 0.15);

    EventManager::NitroHandler(true);
    driver.Wait(2);
    EXPECT_NEAR(dolly.LocalPosition().x, -5.5, 0.15);
    EXPECT_NE(eye.LocalPosition(), rest);

    EventManager::NitroHandler(false);
    driver.Wait(1.55);
    EXPECT_NEAR(dolly.LocalPosition().x, 0, 0.05);
    EXPECT_EQ(eye.LocalPosition(), rest);
}

class FinishCameraTest : public engine::EngineTest {
protected:
    FinishCameraTest() : EngineTest(engine::Files::BesideProgram()) {}

    /// Where the camera is, a second after a standing car has set it off.
    float CameraXFor(float targetX) {
        // The text goes through fmt, so its own braces are doubled and the single pair takes
        // targetX. Car and gate both stand at the origin, so their colliders overlap from the
        // start and nothing has to drive.
        OpenScene(fmt::format(R"(
- {{name: Car, components: {{BoxCollider: {{}}, PlayerCarMovement: {{startGasCurve: [[0, 1]]}}}}}}
- {{name: Target, position: [{}, 0, 0]}}
- {{name: Eye, components: {{Camera: {{enabled: false}}}}}}
- {{name: Gate, components: {{BoxCollider: {{trigger: true}}, FinishCamera: {{TargetPoint: /Target, _camera: /Eye}}}}}})",
                              targetX));
        StepSeconds(1);
        EXPECT_TRUE(Named<Camera>("Eye")->IsEnabled());
        return Named("Eye")->transform->Position().x;
    }
};

TEST_F(FinishCameraTest, ClosesInUnlessItStartsOnItsTarget) {
    // In one second the camera covers about 0.09 of the 10 to its target. With no distance to
    // cover it must not stir at all.
    EXPECT_NEAR(CameraXFor(10), 0.09, 0.005);
    EXPECT_EQ(CameraXFor(0), 0);
}

using CameraPropsTest = FinishCameraTest;

TEST_F(CameraPropsTest, OnlyThePlayersCarIsAnnouncedAtTheLine) {
    OpenScene(R"(
- {name: Hub, components: {EventManager: {}}}
- {name: Gate, position: [10, 0, 0], components: {BoxCollider: {trigger: true}, CameraFinish: {}}}
- {name: Rival, components: {BoxCollider: {}}}
- name: Car
  components: {PlayerCarMovement: {startGasCurve: [[0, 1]]}}
  children: [{name: Body, components: {BoxCollider: {}}}])");
    std::vector<Vec3> announced;
    EventManager::OnCameraFinish.Add(Named("Hub").Get(), [&](Vec3 place) { announced.push_back(place); });
    StepSeconds(0.1);
    // The check comes before each move, so it covers the empty gate first and then the rival
    // standing in it. The car's collider is on its child, while the movement component that marks
    // the player is on the parent.
    for (const char* name : {"Rival", "Car"}) {
        EXPECT_THAT(announced, testing::IsEmpty());
        Named(name)->transform->SetPosition({10, 0, 0});
        StepSeconds(0.1);
    }
    EXPECT_THAT(announced, testing::ElementsAre(Vec3(10, 0, 0)));
}

TEST_F(CameraPropsTest, ABillboardFacesTheCameraAndTiltsFurtherAtEachIdle) {
    OpenScene(R"(
- {name: Hub, components: {EventManager: {}}}
- {name: Eye, tag: MainCamera, position: [10, 0, 0], components: {Camera: {}}}
- {name: Board, components: {CameraBilboard: {_offset: [-30, 5, 0]}}})");
    // The camera lies along +x, a yaw of 90, to which the offset adds 5. The tilt starts at -30,
    // which reads as 330, and each change to IDLE adds 45: -30, 15, 60.
    for (const float tilt : {330.0f, 15.0f, 60.0f}) {
        Step(2);
        EXPECT_NEAR(Named("Board")->transform->EulerAngles().x, tilt, 0.01);
        EXPECT_NEAR(Named("Board")->transform->EulerAngles().y, 95, 0.01);
        EventManager::ChangeGameMode(GameMode::IDLE);
    }
}

TEST_F(CameraPropsTest, TheCentreFeedsOnItsOwnPlaceByWhoLeads) {
    OpenScene(R"(
- {name: Player, position: [10, 0, 0]}
- {name: Rival, position: [4, 0, 0]}
- {name: Centre, position: [3, 1, 2], components: {CenterOfCarCalculator: {player: /Player, car2: /Rival}}})");
    Step();
    EXPECT_EQ(Named("Centre")->transform->Position(), Vec3(7, 1, 2));
    Named("Rival")->transform->SetPosition({10, 0, 0});
    Step();
    // 17 is the 7 left by the step before plus the 10 that both cars share; a plain midpoint would
    // be 10. Each step builds on the last, so an extra one would change the result.
    EXPECT_EQ(Named("Centre")->transform->Position(), Vec3(17, 1, 2));
}

}  // namespace
}  // namespace tarnline
