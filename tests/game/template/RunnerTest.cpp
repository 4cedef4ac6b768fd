/*
 * Runs the template's player through small levels and scenes written as YAML, and compares where
 * it stands after given stretches of simulated time. A test sets the fixture's fields first, since
 * `Open` writes them into the YAML, then calls `Open` and `Begin` and steps the engine. Touches
 * and events are given between steps, and the steps that follow show their effect. The joystick
 * test starts the game by hand to look at the stages in between, and the rider test opens a scene
 * of its own.
 */
#include "game/template/RunnerTest.h"

#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/rig/VirtualCamera.h"
#include "engine/tween/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/template/player/PlayerPathFollower.h"

namespace tarnline::runner {
namespace {

/// A floating joystick over the whole screen, whose ring reaches 100 px, and the two mode cameras.
constexpr std::string_view joystickAndCameras = R"(
- name: Interface
  rect: {}
  components: {Canvas: }
  children:
    - name: Joystick
      components: {CanvasGroup: , Image: , FloatingJoystick: {background: ./Ring, handle: ./Ring/Knob}}
      children: [{name: Ring, rect: {size: 200}, components: {Image: }, children: [{name: Knob, rect: {size: 80}, components: {Image: }}]}]
- {name: Camera, components: {Camera: , CameraBrain: , ModeCameraController: {runnerCamera: /RunnerCamera, idleCamera: /IdleCamera}}}
- {name: RunnerCamera, components: {VirtualCamera: }}
- {name: IdleCamera, components: {VirtualCamera: }}
)";

class Runner : public RunnerTest {};

TEST_F(Runner, RunsItsActivePathsAtAnEvenPaceStopsAtTheEndAndStartsOverOnARestart) {
    // `Open` puts a straight path of 10 units before these two. The inactive one must be skipped;
    // the last, turned 90 degrees about y, carries its local z along the world's x, from (0, 0,
    // 10) to (3, 0, 10).
    Open(1, R"(
  - {active: false, components: {PathCreator: {points: [[0, 0, 10], [0, 1, 10], [0, 2, 10], [0, 3, 10]]}}}
  - {position: [0, 0, 10], rotation: [0, 90, 0], components: {PathCreator: {points: [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 3]]}}})");
    Begin();
    // The first path's points lie unevenly, at 0, 1, 2 and 10, yet one second must cover exactly
    // its share of five units.
    StepSeconds(1);
    EXPECT_NEAR(Position().z, 5, 0.01f);
    // The active paths make 10 + 3 = 13 units, which take 2.6 seconds at five units a second, so
    // four seconds in all are well past the end.
    StepSeconds(3);
    EXPECT_LT(glm::distance(Position(), Vec3(3, 0, 10)), 0.01f);
    StepSeconds(2);
    EXPECT_LT(glm::distance(Position(), Vec3(3, 0, 10)), 0.01f) << "it stays at the end of the last path";

    // As a swipe would; the sideways child keeps a record of its own place too.
    Named("Side")->transform->SetLocalPosition({2, 0, 0});
    EventManager::RestartGame();
    // No start has followed the restart yet, so a second of steps must not move it.
    StepSeconds(1);
    EXPECT_EQ(Position(), Vec3(0)) << "and a restart puts it back, standing";
    EventManager::StartGame();
    StepSeconds(1);
    EXPECT_NEAR(Position().z, 5, 0.01f);
}

TEST_F(Runner, AHopBackEasesOutAndRunsOnFromAUnitBehind) {
    pathLength = 20;
    Open(1);
    Begin();
    StepSeconds(1);
    const auto follower = Named<PlayerPathFollower>("Player");
    const float from = Named("Player")->transform->Position().z;
    const float travelled = follower->distanceTravelled;
    follower->PlayerJump(1);
    StepSeconds(0.1);
    // At half its time, an eased-out hop has covered three quarters of its unit; a linear one would have covered half.
    const float back = from - Named("Player")->transform->Position().z;
    EXPECT_GT(back, 0.65f);
    EXPECT_LT(back, 0.85f);
    EXPECT_TRUE(follower->pause);
    StepUntil([&] { return !follower->pause; }, 0.2);
    // The distance along the path goes back by the whole unit too: from about 5 to about 4.
    // Otherwise the run would leap forward again as soon as the pause ended.
    EXPECT_FLOAT_EQ(follower->distanceTravelled, travelled - 1);
    StepSeconds(0.2);
    EXPECT_NEAR(Named("Player")->transform->Position().z, travelled - 1 + 5 * 0.2f, 0.05f) << "at five units a second";
}

TEST_F(Runner, ASwipeMovesItByThousandthsOfTheScreenWithinTheRoadAndLeansItIntoFastOnes) {
    Screen::SetSize({1000, 2000});
    Open(1);
    std::vector<InputPhase> phases;
    Levels().Listen(PubSub::On<InputEventArgs>, [&](InputEventArgs& message) { phases.push_back(message.inputPhase); });
    Begin();
    const auto side = Named("Side")->transform;
    const auto lean = [&] { return DeltaAngle(0, side->LocalEulerAngles().y); };

    // 100 px in one frame on a screen 1000 wide is 1.67 units; no message moves it more than 2, nor past 2.5.
    Input::Press({100, 500});
    Step();
    // From 100 to 200 gives 1.667. From 200 to 900 would give 11.67, is cut to 2 and then held at
    // the road's edge, 2.5. From 900 to 0 is cut to -2, which leaves 0.5.
    for (const auto& [to, x] : {std::pair{200.0f, 1.667f}, {900, 2.5f}, {0, 0.5f}}) {
        Input::MoveTo({to, 500});
        Step();
        EXPECT_NEAR(Position().x, x, 0.001f) << to;
    }
    EXPECT_EQ(Named<Animator>("Side")->GetFloat("Forward"), 1);

    // The finger was left at 0, so each frame moves it 10 px, a hundredth of the width, which is
    // fast enough to lean.
    for (int frame = 1; frame <= 10; ++frame) {
        Input::MoveTo({10.0f * frame, 500});
        Step();
    }
    EXPECT_GT(lean(), 30);
    const float leant = lean();
    // One pixel a frame is still a movement, so it must neither add to the lean nor start to
    // straighten it; hence the exact comparison.
    for (int frame = 1; frame <= 5; ++frame) {
        Input::MoveTo({100.0f + frame, 500});
        Step();
    }
    EXPECT_EQ(lean(), leant) << "a slow drag leaves the lean as it is";
    // Drops the messages of the drags, so that the count below covers only the still finger and
    // its release.
    phases.clear();
    StepSeconds(0.2);
    EXPECT_LT(lean(), leant / 4) << "a finger held still straightens it";
    Input::Release();
    StepSeconds(0.2);
    EXPECT_NEAR(lean(), 0, 0.01f) << "and letting go straightens it all the way";
    // Twelve messages from the held finger and one for the release. That one is last, so the 0.2
    // seconds after letting go add nothing.
    EXPECT_EQ(phases.size(), 13u);
    EXPECT_THAT(std::vector(phases.begin(), phases.end() - 1), testing::Each(InputPhase::STATIONARY));
    EXPECT_EQ(phases.back(), InputPhase::ENDED);
}

TEST_F(Runner, InIdleTheJoystickWalksThePlayerWhileThePathWaits) {
    Screen::SetSize({1000, 2000});
    startMode = "IDLE";
    // The mode manager starts first, and announces the mode before the input's own start.
    Open(1, "", std::string(joystickAndCameras));
    const auto group = Named<CanvasGroup>("Joystick");
    EXPECT_EQ(group->alpha, 0) << "hidden on waking";
    int downs = 0, ups = 0;
    Levels().Listen(EventManager::OnJoystickPointerDown, [&] { ++downs; });
    Levels().Listen(EventManager::OnJoystickPointerUp, [&] { ++ups; });
    Step();
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_EQ(Named<VirtualCamera>("IdleCamera")->priority, 15);
    EXPECT_EQ(Named<VirtualCamera>("RunnerCamera")->priority, 5);

    // A whole touch, pressed and released in separate frames, so that no finger is still down when
    // the game starts.
    Input::Press({500, 500});
    Step();
    Input::Release();
    Step();
    EXPECT_EQ(downs, 0) << "no touches before movement starts";
    EXPECT_FALSE(Named("Ring")->IsActiveSelf());

    EventManager::LoadingComplete();
    EventManager::StartGame();
    Input::Press({500, 500});
    Step();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(Vec2(Named("Ring")->transform->Position()), Vec2(500, 500)) << "the stick floats to the finger";
    // The finger goes 200 px along both axes, about 283 px in all. That is beyond the ring's reach
    // of 100, so the stick is full and points at 45 degrees.
    Input::MoveTo({700, 700});
    StepSeconds(1);
    const Vec3 walked = Named("Player")->transform->Position();
    EXPECT_NEAR(DeltaAngle(0, Named("Side")->transform->EulerAngles().y), 45, 0.5f);
    EXPECT_NEAR(Named<Animator>("Side")->GetFloat("Turn"), std::sqrt(0.5f), 0.001f);
    // Heading at 45 degrees from the first frame would give 3 * 0.707 = 2.12 on both axes. The
    // turn at the start takes a little from x and gives it to z.
    EXPECT_GT(walked.x, 1.8f);
    EXPECT_GT(walked.z, walked.x) << "it set off straight ahead and turned";
    EXPECT_NEAR(glm::length(walked), 3, 0.1f) << "at full stick, three units a second";
    EXPECT_EQ(Named<PlayerPathFollower>("Player")->distanceTravelled, 0);

    Input::Release();
    StepSeconds(0.5);
    EXPECT_EQ(ups, 1);
    // `walked` was read before the release, so the exact match means that the player does not
    // coast.
    EXPECT_EQ(Named("Player")->transform->Position(), walked);
}

// Half of this check is in the fixture's teardown: a fault logged because the joystick is absent
// would fail the test there, even with the player in place.
TEST_F(Runner, WithoutAJoystickTheIdleModeTakesTouchesQuietly) {
    startMode = "IDLE";
    Open(1);
    Begin();
    Input::Press({500, 500});
    Step();
    Input::MoveTo({700, 700});
    StepSeconds(0.5);
    Input::Release();
    Step();
    EXPECT_EQ(Named("Player")->transform->Position(), Vec3(0));
}

TEST_F(Runner, ALevelSwitchedInOneFrameRunsTheNewLevelsPathsNotTheDyingOnesAndNoneIfItHasNone) {
    Open(1);
    // This path runs along x and the first level's along z, so the player's position tells which
    // of them it followed.
    Mount("content/prefabs/Levels/2.yaml", R"(
components: {LevelController: , RoadManager: }
children: [{components: {PathCreator: {points: [[0, 0, 0], [1, 0, 0], [2, 0, 0], [10, 0, 0]]}}}]
)");
    Mount("content/prefabs/Levels/3.yaml", R"(
components: {LevelController: , RoadManager: }
children: [{active: false, components: {PathCreator: {points: [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 10]]}}}]
)");
    Begin();
    // No step comes between the start and this switch, so the old level and the new one meet in a
    // single frame.
    Levels().SpawnLevel("Levels/2");
    StepSeconds(1);
    EXPECT_LT(glm::distance(Position(), Vec3(5, 0, 0)), 0.01f);

    Levels().SpawnLevel("Levels/3");
    StepSeconds(1);
    EXPECT_LT(glm::distance(Position(), Vec3(5, 0, 0)), 0.01f) << "a road with no active path leaves it standing";
}

// The clips are not a second long, so a blend given as a share of the clip would show.
TEST_F(Runner, TheRiderIsPosedBySpeedAndRollBlendingOverFixedSeconds) {
    // Gravity is off, so that the velocity set for each case is not changed by a fall.
    OpenScene(R"(
- name: Bike
  components:
    Rigidbody: {gravity: false}
    animController:
    Animator:
      states: [{name: Idle, length: 2}, {name: acc, length: 0.5}, {name: InSpeed, length: 3},
               {name: InSpeedCont, length: 4}, {name: LeftTurn, length: 0.8}, {name: RightTurn, length: 2}])");
    // A roll of 20 either way wins over the speed, while 0.5 is too little to count as a turn.
    // Each case leads to another state than the one before it, so each single step has to begin a
    // new blend.
    const struct {
        float speed, roll;
        const char* state;
        float fadeSeconds;
    } cases[] = {{3, 0, "acc", 0.3f},         {7, 0, "InSpeed", 0.3f},      {12, 0.5f, "InSpeedCont", 0.5f},
                 {12, 20, "LeftTurn", 0.05f}, {3, -20, "RightTurn", 0.05f}, {0, 0, "Idle", 0.3f}};
    for (const auto& [speed, roll, state, fadeSeconds] : cases) {
        Named<Rigidbody>("Bike")->velocity = {0, 0, speed};
        Named("Bike")->transform->SetEulerAngles({0, 0, roll});
        Step();
        EXPECT_EQ(Named<Animator>("Bike")->CurrentState(), state);
        EXPECT_FLOAT_EQ(Named<Animator>("Bike")->FadeSeconds(), fadeSeconds) << state;
    }
}

}  // namespace
}  // namespace tarnline::runner
