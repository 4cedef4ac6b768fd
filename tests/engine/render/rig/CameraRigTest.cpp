/*
 * Checks how a camera takes its pose from competing virtual cameras, and what following, dollies,
 * shakes and aspect framings add to it. The fixture's scene has one real camera and three virtual
 * ones; tests change priorities or fields, step frames and read the pose of Eye. Home leads at
 * first, so most expectations start from its place at x = 2, its pitch of 30 degrees and its field
 * of view of 40.
 */
#include "engine/assets/Data.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/rig/AspectFraming.h"
#include "engine/render/rig/CameraBrain.h"
#include "engine/render/rig/CameraDolly.h"
#include "engine/render/rig/CameraShake.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 0.01f;
}

class CameraRigTest : public EngineTest {
protected:
    CameraRigTest() {
        OpenScene(R"(
- {name: Eye, components: {Camera: {}, CameraBrain: {blendSeconds: 1}, CameraShake: {}}}
- {name: Car, position: [0, 0, 100]}
- {name: Side, position: [10, 0, 0], rotation: [30, 90, 0], components: {VirtualCamera: {fieldOfView: 80}}}
- {name: Home, position: [2, 0, 0], rotation: [30, 0, 0], components: {VirtualCamera: {priority: 1, fieldOfView: 40}}}
- name: Track
  position: [0, 5, 0]
  children:
    - name: Crane
      components:
        VirtualCamera: {lookAt: //Car, blendSeconds: 0}
        CameraDolly: {waypoints: [[0, 0, 0], [4, 0, 0], [8, 0, 0], [12, 0, 0]]}
)");
        // The first frame cuts to Home without a blend, so each test starts from a settled camera.
        Step();
        eye = Named<Transform>("Eye");
        car = Named<Transform>("Car");
        home = Named<VirtualCamera>("Home");
        side = Named<VirtualCamera>("Side");
    }

    Handle<Transform> eye, car;
    Handle<VirtualCamera> home, side;
};

TEST_F(CameraRigTest, CutsToTheFirstLeaderAndBlendsLevelToAHigherOne) {
    // A priority equal to the leader's does not take the lead, even though Side stands earlier in
    // the scene.
    side->priority = 1;
    Step(10);
    EXPECT_THAT(eye->Position(), IsAt(2, 0, 0));

    side->priority = 2;
    // Half of the one-second blend: x lies midway between 2 and 10, the field of view between 40
    // and 80, and the yaw at 45 degrees. A Right vector with y = 0 means that the horizon has not
    // tilted.
    Step(30);
    EXPECT_THAT(eye->Position(), IsAt(6, 0, 0));
    EXPECT_NEAR(Named<Camera>("Eye")->fieldOfView, 60, 0.01);
    EXPECT_THAT(eye->Right(), IsAt(0.707, 0, -0.707));
    Step(31);
    EXPECT_THAT(eye->Position(), IsAt(10, 0, 0));
    EXPECT_FALSE(Named<CameraBrain>("Eye")->IsBlending());
}

TEST_F(CameraRigTest, LosingTheLeaderInTheMiddleOfABlendCausesNoJump) {
    side->priority = 2;
    Step(30);
    Destroy(side);
    Step();
    // The way back starts where the camera stands, and gently: at an even pace it would already
    // have moved 4 / 60 = 0.067, more than the matcher allows.
    EXPECT_THAT(eye->Position(), IsAt(6, 0, 0));
    Step(60);
    EXPECT_THAT(eye->Position(), IsAt(2, 0, 0));
}

TEST_F(CameraRigTest, FollowsWithDampingForEachAxisAndStaysWhenLetGo) {
    home->follow = car;
    home->followOffset = {0, 3, -10};
    home->damping = {1, 0, 0};
    Step();
    // A newly set target is reached at once, without damping; x would otherwise still be on its
    // way from 2.
    EXPECT_THAT(eye->Position(), IsAt(0, 3, 90));

    car->SetPosition({10, 0, 200});
    Step(30);
    // Damping of 1 leaves a tenth of the way after half a second, so x has covered 9 of 10 units.
    // The undamped axes arrive at once.
    EXPECT_THAT(eye->Position(), IsAt(9, 3, 190));

    home->follow = nullptr;
    home->offset = {0, 0, -2};
    car->SetPosition({0, 0, 0});
    Step(5);
    // Without a target the camera rests at (9, 3, 190) and ignores the car. The offset runs along
    // its own pitched axes: 2 back is 1 up and 1.732 back. Five frames show that it does not add
    // up.
    EXPECT_THAT(eye->Position(), IsAt(9, 4, 188.268));

    home->follow = car;
    home->offset = {};
    home->turnsWithTarget = true;
    car->SetEulerAngles({0, 90, 0});
    Step();
    // The follow offset turns with the car's yaw, so 10 behind becomes 10 along negative x.
    // Setting follow again also skips the damping.
    EXPECT_THAT(eye->Position(), IsAt(-10, 3, 0));
}

TEST_F(CameraRigTest, ADollyRidesItsPathAndKeepsItsTargetInTheMiddle) {
    Named<VirtualCamera>("Crane")->priority = 5;
    // Path positions count waypoints, which lie 4 apart: 1.5 gives x = 6. Values beyond either end
    // hold at the end, and the track itself adds the height of 5.
    for (const Vec2 stop : {Vec2(-1, 0), Vec2(1.5f, 6), Vec2(2, 8), Vec2(9, 12)}) {
        Named<CameraDolly>("Crane")->pathPosition = stop.x;
        Step();
        EXPECT_THAT(eye->Position(), IsAt(stop.y, 5, 0));
        EXPECT_LT(AngleBetween(eye->Forward(), car->Position() - eye->Position()), 0.1f);
    }
}

TEST_F(CameraRigTest, AShakeStaysWithinItsAmplitudeAndLeavesNothingBehind) {
    Named<CameraShake>("Eye")->Shake(1, 10);
    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        widest = std::max(widest, std::abs(eye->Position().x - 2));
    }
    EXPECT_GT(widest, 0.05f);
    EXPECT_LE(widest, 0.3f);
    // The shake is over on its sixtieth frame and the pose is exactly Home's again, so its swings
    // are laid over the pose and do not build up.
    EXPECT_THAT(eye->Position(), IsAt(2, 0, 0));
    EXPECT_FLOAT_EQ(Named<Camera>("Eye")->fieldOfView, 40);
}

TEST(AspectFramingTest, BetweenTwoFramingsItBlendsAndBeyondThemTheNearestHolds) {
    const std::vector<Framing> framings{{0.5f, 40, {0, -2, 0}}, {0.75f, 50, {0, -4, 0}}};
    const struct {
        float aspect, fieldOfView, offsetY;
    } cases[] = {{0.3f, 40, -2}, {0.5f, 40, -2}, {0.5625f, 42.5f, -2.5f}, {0.75f, 50, -4}, {1.2f, 50, -4}};
    for (const auto& [aspect, fieldOfView, offsetY] : cases) {
        const Framing framing = FramingFor(framings, aspect);
        EXPECT_FLOAT_EQ(framing.fieldOfView, fieldOfView) << aspect;
        EXPECT_THAT(framing.offset, IsAt(0, offsetY, 0)) << aspect;
    }
    EXPECT_EQ(FramingFor(std::span(framings).first(1), 0.7f).fieldOfView, 40);
}

TEST_F(CameraRigTest, AFramedCameraRefitsWhenTheScreenChangesShape) {
    const auto framing = home->gameObject->AddComponent<AspectFraming>();
    framing->framings = {{0.5f, 40, {0, -2, 0}}, {0.75f, 50, {0, -4, 0}}};
    Screen::SetSize({500, 1000});
    Step();
    EXPECT_FLOAT_EQ(Named<Camera>("Eye")->fieldOfView, 40);
    // The offset follows the camera's pitched up axis, so 2 down becomes -1.732 in y and -1 in z.
    EXPECT_THAT(eye->Position(), IsAt(2, -1.732, -1));

    Screen::SetSize({750, 1000});
    Step();
    EXPECT_FLOAT_EQ(Named<Camera>("Eye")->fieldOfView, 50);
    // The second framing replaces the first; if they added up, y would be -5.196.
    EXPECT_THAT(eye->Position(), IsAt(2, -3.464, -2));
}

TEST_F(CameraRigTest, FramingsOutOfOrderAreRefused) {
    EXPECT_THAT(
        [this] {
            OpenScene(R"(
- {name: Eye, components: {VirtualCamera: {}, AspectFraming: {framings: [{aspect: 0.75}, {aspect: 0.5}]}}})");
        },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("ascending order of aspect")));
}

TEST_F(CameraRigTest, AShakeSwingsTheFieldOfViewAsItsCurveSaysAndOnlyWhileItLasts) {
    const Handle<CameraShake> shake = Named<CameraShake>("Eye");
    const Handle<Camera> camera = Named<Camera>("Eye");
    // Steps the frames itself, so successive calls look at successive stretches of the same shake.
    const auto widestSwing = [&](int frames) {
        float widest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            widest = std::max(widest, std::abs(camera->fieldOfView - 40));
        }
        return widest;
    };

    shake->Shake(2, 10);
    EXPECT_GT(widestSwing(60), 0.3f);
    // 60 and 59 frames stop one short of the two seconds. The next frame is already at rest, which
    // is why the following stretch must give exactly 0.
    EXPECT_LE(widestSwing(59), shake->fieldOfViewAmplitude);
    EXPECT_EQ(widestSwing(30), 0);

    // A curve that is zero throughout silences the shake in both field of view and position.
    shake->curve = Curve::Linear({{0, 0}, {1, 0}});
    shake->Shake(1, 10);
    EXPECT_EQ(widestSwing(30), 0);
    EXPECT_THAT(eye->Position(), IsAt(2, 0, 0));
}

}  // namespace
}  // namespace engine
