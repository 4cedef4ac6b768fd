/*
 * Plays clips from scene text and checks the poses they leave on a child, the events they raise
 * and the states they pass through. The fixture's Rig starts in Walk; tests switch it by trigger,
 * condition, Play or fade, step a known time and compare the arm with what the tracks give there.
 * Ground speed and interface properties are tested in scenes of their own.
 */
#include "engine/scene/Instantiate.h"
#include "engine/tween/Animator.h"
#include "engine/tween/SpeedParameter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct ClipListener : Component {
    // Makes Hear callable from scene text, where the Walk clip's event names it ClipListener.Hear.
    void Describe(Fields& fields) override { fields.Action("Hear", this, &ClipListener::Hear); }
    void Hear() {
        ++heard;
        if (reaction) reaction();
    }

    int heard = 0;
    std::function<void()> reaction;
};
CONTENT_TYPE(ClipListener);

class AnimatorTest : public EngineTest {
protected:
    // Walk moves x from 0 to 10 in a lap of one second and touches nothing else; Wave drives y and
    // active; Hold sets x to 25. The arm's own y of 3 and z of 7 show whether a clip leaves alone
    // what it does not drive.
    AnimatorTest() {
        OpenScene(R"(
- name: Rig
  components:
    ClipListener: {}
    Animator:
      states:
        - name: Walk
          loop: true
          tracks: [{on: ./Arm, x: [[0, 0], [1, 10]]}]
          events: [{time: 0, calls: {call: ClipListener.Hear, on: .}}]
        - name: Wave
          next: Walk
          tracks: [{on: ./Arm, ease: InQuad, y: [[0, 0], [0.5, 8]], active: [[0, 1], [0.4, 0]]}]
        - name: Hold
          length: 2
          tracks: [{on: ./Arm, x: [[0, 25]]}]
      transitions:
        - {to: Wave, trigger: Greet}
        - {to: Hold, when: Tired}
  children: [{name: Arm, position: [0, 3, 7]}]
)");
        animator = Named<Animator>("Rig");
        listener = Named<ClipListener>("Rig");
        arm = Named<Transform>("Arm");
    }

    Handle<Animator> animator;
    Handle<ClipListener> listener;
    Handle<Transform> arm;
};

TEST_F(AnimatorTest, LoopsAtItsSpeedAndRaisesEachEventOnceALap) {
    // Makes 2.5 laps in 1.25 seconds: x is half way to 10, and the event at time 0 is heard at the
    // start of laps one, two and three.
    animator->speed = 2;
    StepSeconds(1.25);
    EXPECT_NEAR(arm->LocalPosition().x, 5, 1e-3);
    EXPECT_EQ(arm->LocalPosition().z, 7);
    EXPECT_NEAR(animator->NormalizedTime(), 2.5f, 1e-3);
    EXPECT_EQ(listener->heard, 3);
}

TEST_F(AnimatorTest, ATriggerPlaysAClipOnceWhichThenLeavesNoTrace) {
    animator->SetTrigger("Greet");
    StepSeconds(0.25);
    // Half the time with InQuad is a quarter of the way: 0.25 * 8 = 2. The active key at 0.4 is
    // still ahead.
    EXPECT_NEAR(arm->LocalPosition().y, 2, 1e-3);
    EXPECT_TRUE(arm->gameObject->IsActiveSelf());
    StepSeconds(0.25);
    EXPECT_EQ(arm->LocalPosition().y, 8);
    EXPECT_FALSE(arm->gameObject->IsActiveSelf());
    // Walk has no track for y or active, so both go back to what the scene gave.
    Step();
    EXPECT_EQ(animator->CurrentState(), "Walk");
    EXPECT_EQ(arm->LocalPosition().y, 3);
    EXPECT_TRUE(arm->gameObject->IsActiveSelf());
}

TEST_F(AnimatorTest, ACrossFadeOrAConditionThatIsRepeatedDoesNotStartOver) {
    StepSeconds(0.5);
    for (int frame = 0; frame < 30; ++frame) {
        // Half of Hold's 2 seconds makes a fade of one second. It begins at x 5, and 30 frames
        // bring it half way to 25, which is 15; starting over in a later frame would spoil that.
        animator->CrossFade("Hold", 0.5f);
        animator->SetBool("Tired", true);
        Step();
    }
    EXPECT_NEAR(arm->LocalPosition().x, 15, 1e-3);
}

TEST_F(AnimatorTest, ACrossFadeTakesAShareOfTheTargetsLengthOrPlainSeconds) {
    animator->CrossFade("Hold", 0.25f);
    EXPECT_EQ(animator->FadeSeconds(), 0.5f) << "a quarter of the two seconds of Hold";

    animator->Play("Walk", 0.5f);
    Step();
    animator->CrossFadeSeconds("Hold", 0.25f);
    EXPECT_EQ(animator->FadeSeconds(), 0.25f);
    // From the walk's pose a frame on, to the hold's.
    const float from = arm->LocalPosition().x;
    StepSeconds(0.15);
    EXPECT_NEAR(arm->LocalPosition().x, from + 0.6f * (25 - from), 0.01f);
    StepSeconds(0.1);
    EXPECT_EQ(arm->LocalPosition().x, 25);
}

TEST_F(AnimatorTest, ItsStatesCanFollowHowFastItsObjectGoesOverTheGround) {
    OpenScene(R"(
- name: Walker
  components:
    SpeedParameter: {smoothing: 0.05}
    Animator:
      states: [{name: Stand, loop: true, length: 1}, {name: Walk, loop: true, length: 1}, {name: Run, loop: true, length: 1}]
      transitions:
        - {to: Stand, when: Speed, below: 0.5}
        - {to: Walk, when: Speed, above: 0.5, below: 4}
        - {to: Run, when: Speed, above: 4}
)");
    const auto walker = Named("Walker")->transform;
    const auto gait = Named<Animator>("Walker");
    const auto go = [&](Vec3 perSecond, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            walker->SetPosition(walker->Position() + perSecond / 60.0f);
            Step();
        }
    };
    // Height does not count, so 8 straight up is still Stand, while -3 and 3 make 4.24 over the
    // ground and pass the 4 of Run.
    const struct {
        Vec3 perSecond;
        const char* state;
    } cases[] = {
        {{0, 0, 2}, "Walk"}, {{6, 0, 0}, "Run"}, {{0, 0, 0}, "Stand"}, {{0, 8, 0}, "Stand"}, {{-3, 0, 3}, "Run"}};
    for (const auto& [perSecond, state] : cases) {
        go(perSecond, 0.5);
        EXPECT_EQ(gait->CurrentState(), state) << perSecond.x << " " << perSecond.y << " " << perSecond.z;
        EXPECT_NEAR(Named<SpeedParameter>("Walker")->Speed(), glm::length(Vec2(perSecond.x, perSecond.z)), 0.01f);
    }

    go({}, 0.5);
    // 100 units in one frame would be 6000 a second, far into Run, if it counted as movement.
    walker->SetPosition({100, 0, 0});
    Step();
    EXPECT_EQ(gait->CurrentState(), "Stand") << "a jump to a new place is no run";
}

TEST_F(AnimatorTest, ACopyMovesItsOwnChildrenAndAnEventMayDestroyIt) {
    const Handle<GameObject> copy = Instantiate(Named("Rig"));
    copy->GetComponent<Animator>()->Play("Hold");
    // Set after the copy was made, and on the original's listener, so the original alone is
    // destroyed, in the middle of its own event.
    listener->reaction = [&] { Destroy(animator->gameObject); };
    Step(2);
    EXPECT_FALSE(arm);
    EXPECT_EQ(copy->transform->Find("Arm")->LocalPosition().x, 25);
}

TEST_F(AnimatorTest, DrivesTheInterface) {
    OpenScene(R"(
- name: Badge
  rect: {anchor: top-left, position: [10, 20], size: [50, 50]}
  components:
    Image: {}
    CanvasGroup: {}
    Animator: {states: [{name: Show, tracks: [{on: ., x: [[0, 40]], alpha: [[0, 0.25]], fill: [[0, 0.5]]}]}]}
)");
    Step();
    EXPECT_EQ(Named<RectTransform>("Badge")->AnchoredPosition(), Vec2(40, 20));
    EXPECT_EQ(Named<CanvasGroup>("Badge")->alpha, 0.25f);
    EXPECT_EQ(Named<Image>("Badge")->color.a, 1);
    EXPECT_EQ(Named<Image>("Badge")->fillAmount, 0.5f);
}

TEST_F(AnimatorTest, RefusesStatesThatDoNotExist) {
    EXPECT_THROW(animator->Play("Dance"), std::logic_error);
    // The misspelt next is found when the scene opens, not when Idle ends.
    EXPECT_THROW(OpenScene("- {name: A, components: {Animator: {states: [{name: Idle, next: Idel}]}}}"), ContentError);
    EXPECT_THROW(OpenScene("- {components: {Animator: {states: [{name: A}], transitions: [{to: A, when: S, above: 3, "
                           "below: 2}]}}}"),
                 ContentError)
        << "a band with nothing in it";
}

}  // namespace
}  // namespace engine
