/*
 * Checks when tweens start, move, complete and end, by stepping frames and comparing the target
 * with the curve. The targets are a Dial's value and its transform, and Rise makes the common
 * case: linear, with completions counted on the dial. Tweens advance in one pass a frame, after
 * Update, so one begun in an Update moves in that same frame and one begun by a tween's callback
 * waits for the next. Expected numbers rest on 60 frames a second.
 */
#include "engine/tween/TransformTweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;

struct Dial : Component {
    void Count() { ++completions; }
    void Update() override {
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    Routine RiseAndCount() {
        co_await tween::To(this, value, 1, 0.1f);
        Count();
    }

    float value = 0;
    int completions = 0;
    std::function<void()> onUpdate;
};

class TweenTest : public EngineTest {
protected:
    /// Linear, and counted when it completes.
    Tween Rise(float end, float seconds) {
        return tween::To(dial, dial->value, end, seconds).SetEase(Ease::Linear).OnComplete(dial.Get(), &Dial::Count);
    }

    Handle<Dial> dial = Spawn<Dial>();
    Handle<Transform> transform = dial->transform;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactlyOnTime) {
    const Tween tween = tween::To(dial, dial->value, 0.1f, 0.1f).SetDelay(0.5f);
    Step(29);
    // Comes after 29 of the delay's 30 frames, still in time to be the start. The next 4 frames
    // end the delay and cover 3 of the tween's 6, which gives 1000.1 - 0.75 * 1000 = 250.1.
    dial->value = 1000.1f;
    Step(4);
    EXPECT_NEAR(dial->value, 250.1f, 0.01f) << "out-quad is three quarters there at half time";
    EXPECT_EQ(StepUntil([&] { return !tween.IsActive(); }), 3);
    EXPECT_EQ(dial->value, 0.1f);
}

TEST_F(TweenTest, NoLengthCompletesAtTheNextPassEvenWithTimeStopped) {
    Time::SetScale(0);
    for (const float seconds : {0.0f, -1.0f, std::nanf("")}) {
        dial->value = 0;
        Rise(5, seconds);
        EXPECT_EQ(dial->value, 0);
        Step();
        EXPECT_EQ(dial->value, 5);
    }
    EXPECT_EQ(dial->completions, 3);
}

TEST_F(TweenTest, OneFromAnUpdateMovesAtOnceAndOneFromACallbackWaits) {
    // The first Rise starts in Update and ends in this frame's pass. The second starts within that
    // pass and has to wait for the next one.
    dial->onUpdate = [&] { Rise(1, 0).OnComplete(dial.Get(), [&] { Rise(2, 0); }); };
    Step();
    EXPECT_EQ(dial->value, 1);
    Step();
    EXPECT_EQ(dial->value, 2);
}

TEST_F(TweenTest, OnlyUnscaledOnesRunWithTimeStopped) {
    Time::SetScale(0);
    Rise(1, 1);
    tween::MoveX(transform, 3, 1).SetUnscaled();
    StepSeconds(1);
    EXPECT_EQ(dial->value, 0);
    EXPECT_EQ(transform->Position().x, 3);
}

TEST_F(TweenTest, TheNewestWritesLastAndAnAxisLeavesTheOthers) {
    // Completes in the first Step and leaves free memory older than the move's. MoveY may take
    // that place, yet has to write after the move, which also writes y.
    tween::Delay(dial, 0);
    tween::Move(transform, {10, 10, 10}, 1).SetEase(Ease::Linear);
    Step();  // Frees memory that is older than the move's.
    tween::MoveY(transform, -4, 0.1f);
    Step(6);
    EXPECT_EQ(transform->Position().y, -4);
    EXPECT_NEAR(transform->Position().x, 70 / 60.0f, 1e-4);
}

TEST_F(TweenTest, ObeysItsHandleAndItsTarget) {
    // One unit a frame, so the final 10 counts the frames that ran: the ten after Resume, and none
    // under Pause or after the kill.
    const Tween rise = Rise(60, 1);
    const Tween move = tween::MoveX(transform, 1, 10);
    // Goes by target: the move belongs to the transform and plays on, though it is on the same
    // object.
    tween::Pause(dial);
    Step(10);
    EXPECT_FALSE(rise.IsPlaying());
    rise.Resume();
    Step(10);
    tween::Kill(dial);
    Step(60);
    EXPECT_NEAR(dial->value, 10, 1e-3);
    EXPECT_EQ(dial->completions, 0);
    EXPECT_TRUE(move.IsPlaying());

    Rise(7, 1).SetDelay(5);
    rise.Kill();  // Stale, and its memory now holds the new one.
    tween::Complete(dial);
    EXPECT_EQ(dial->value, 7);
    EXPECT_EQ(dial->completions, 1);

    Restart();
    tween::Delay(Spawn<Dial>(), 1);
    tween::Delay(Spawn<Dial>(), 1);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, ACallbackMayEndAnything) {
    struct Case {
        const char* name;
        std::function<void(Handle<Dial>)> act;
        int completions;
        bool laterOneRuns;
    };
    // The act is done from inside the victim's own tween. Killing or destroying stops that tween
    // and the later one; completing finishes both, and the completion counts once; on an inactive
    // object the tweens run on.
    const Case cases[] = {
        {"kill", [](Handle<Dial> victim) { tween::Kill(victim); }, 0, false},
        {"kill all", [](Handle<Dial>) { tween::KillAll(); }, 0, false},
        {"destroy", [](Handle<Dial> victim) { Destroy(victim->gameObject); }, 0, false},
        {"complete", [](Handle<Dial> victim) { tween::Complete(victim); }, 1, true},
        {"deactivate", [](Handle<Dial> victim) { victim->gameObject->SetActive(false); }, 1, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Handle<Dial> victim = Spawn<Dial>();
        bool laterOneRan = false;
        dial->completions = 0;
        tween::To(victim, victim->value, 1, 0.1f)
            .OnUpdate(dial.Get(), [&] { test.act(victim); })
            .OnComplete(dial.Get(), &Dial::Count);
        tween::Value(victim, 0, 1, 0.1f, [&] { laterOneRan = true; });
        StepSeconds(0.2);
        EXPECT_EQ(dial->completions, test.completions);
        EXPECT_EQ(laterOneRan, test.laterOneRuns);
    }
}

TEST_F(TweenTest, ACallbackDiesWithItsOwnOwner) {
    const Handle<Dial> owner = Spawn<Dial>();
    Rise(1, 0.1f).OnComplete(owner.Get(), [] { ADD_FAILURE(); });
    Destroy(owner->gameObject);
    StepSeconds(0.1);
    EXPECT_EQ(dial->value, 1);
}

TEST_F(TweenTest, ASetterThatThrowsIsReportedOnceAndHarmsNoOther) {
    tween::Value(dial, 0, 1, 1, [] { throw std::runtime_error("stuck needle"); });
    Rise(1, 0.1f);
    StepSeconds(0.1);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("stuck needle")));
    EXPECT_EQ(dial->value, 1);
}

TEST_F(TweenTest, Loops) {
    // 1.25 laps of 0 to 10: Restart is at 2.5 again, Yoyo on its way back at 7.5, Incremental at
    // 10 + 2.5. Completions count tweens, not laps, hence 3 in the end.
    for (const auto& [loop, inSecondLap, atEnd] :
         {std::tuple(Loop::Restart, 2.5f, 10.0f), {Loop::Yoyo, 7.5f, 0}, {Loop::Incremental, 12.5f, 20}}) {
        dial->value = 0;
        Rise(10, 1).SetLoops(2, loop);
        StepSeconds(1.25);
        EXPECT_NEAR(dial->value, inSecondLap, 1e-3);
        StepSeconds(0.75);
        EXPECT_EQ(dial->value, atEnd);
    }
    EXPECT_EQ(dial->completions, 3);
}

TEST_F(TweenTest, WholeNumbersRoundAndEndExactly) {
    std::vector<int64_t> seen;
    tween::Value(dial, int64_t(0), 2, 0.05f, [&](int64_t value) { seen.push_back(value); }).SetEase(Ease::Linear);
    Step(3);
    // 2^60 + 1 has no exact double, whose precision is 53 bits, so the end must be written from
    // the integer itself. The three frames before it give 0.67, 1.33 and 2, rounded to 1, 1 and 2.
    constexpr int64_t beyondDouble = (int64_t(1) << 60) + 1;
    tween::Value(dial, int64_t(0), beyondDouble, 0, [&](int64_t value) { seen.push_back(value); });
    Step();
    EXPECT_THAT(seen, ElementsAre(1, 1, 2, beyondDouble));
}

TEST_F(TweenTest, ASequencePlaysItsMembersInTurnAndAgainInEachLap) {
    std::vector<float> seen;
    // A lap lasts 3 seconds: the rise to 10 with the move beside it, a second's rest, then the
    // rise from 10 to 30. The second lap puts the dial back to 0 before the callback reads it, and
    // both rises complete in both laps, 2 * 2 = 4.
    const Tween sequence = tween::Sequence(dial)
                               .AppendCallback(dial.Get(), [&] { seen.push_back(dial->value); })
                               .Append(Rise(10, 1))
                               .Join(tween::MoveX(transform, 4, 0.5f))
                               .AppendInterval(1)
                               .Append(Rise(30, 1))
                               .SetLoops(2);
    for (int lap = 0; lap < 2; ++lap) {
        StepSeconds(0.5);
        EXPECT_NEAR(dial->value, 5, 1e-3);
        EXPECT_EQ(transform->Position().x, 4);
        StepSeconds(2);
        EXPECT_NEAR(dial->value, 20, 1e-3);
        StepSeconds(0.5);
    }
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(dial->value, 30);
    EXPECT_EQ(dial->completions, 4);
    EXPECT_THAT(seen, ElementsAre(0, 0));
}

TEST_F(TweenTest, ASequenceRunsBackAndTakesItsMembersWithIt) {
    const Tween last = Rise(30, 1);
    const Tween sequence = tween::Sequence(dial).Append(Rise(10, 1)).Append(last).SetLoops(Tween::forever, Loop::Yoyo);
    StepSeconds(3.5);
    EXPECT_NEAR(dial->value, 5, 1e-3);
    // After 3.5 seconds the second lap is running backwards, half a second from its end.
    // Completing the endless sequence goes to the end of that lap, which is 0.
    sequence.Complete();
    EXPECT_EQ(dial->value, 0);
    EXPECT_FALSE(last.IsActive());

    // The first member kills the sequence that is running it, so the rise after it must not
    // happen.
    tween::Sequence(dial).AppendCallback(dial.Get(), &tween::KillAll).Append(Rise(1, 0));
    Step(2);
    EXPECT_EQ(dial->value, 0);
}

TEST_F(TweenTest, TurnsTheShortWayOrBeyondAFullTurn) {
    // From 350, the short way to 30 is 40 degrees, and half of it gives 370, or 10. Beyond360 goes
    // 400 degrees to 750: half gives 550, or 190, and the end is 30 again.
    for (const auto& [turn, end, halfway] : {std::tuple(Turn::ShortWay, 30.0f, 10.0f), {Turn::Beyond360, 750, 190}}) {
        transform->SetLocalEulerAngles({350, 0, 0});
        tween::LocalRotate(transform, {end, 0, 0}, 1, turn).SetEase(Ease::Linear);
        StepSeconds(0.5);
        EXPECT_NEAR(transform->LocalEulerAngles().x, halfway, 1e-2);
        StepSeconds(0.5);
        EXPECT_EQ(transform->LocalEulerAngles(), Vec3(30, 0, 0));
    }
}

TEST_F(TweenTest, APunchSwingsBothWaysAndLeavesNoTrace) {
    tween::PunchScale(transform, Vec3(0.5f), 1);
    StepSeconds(0.1);
    EXPECT_NEAR(transform->LocalScale().x, 1.5f, 1e-3);
    StepSeconds(0.1);
    EXPECT_NEAR(transform->LocalScale().x, 0.55f, 1e-3);
    StepSeconds(0.8);
    EXPECT_EQ(transform->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, AJumpArcsAboveItsLine) {
    tween::Jump(transform, {8, 4, 0}, 3, 2, 1);
    StepSeconds(0.25);
    // The first of two jumps peaks at a quarter of the time: 1 on the line to 4, plus the height
    // of 3.
    EXPECT_NEAR(transform->Position().y, 4, 1e-3);
    StepSeconds(0.75);
    EXPECT_EQ(transform->Position(), Vec3(8, 4, 0));
}

TEST_F(TweenTest, ARoutineAwaitsIt) {
    dial->StartCoroutine(dial->RiseAndCount());
    StepUntil([&] { return dial->completions == 1; }, 0.2);
    EXPECT_EQ(dial->value, 1);
}

TEST(EaseTest, FollowsTheStandardCurves) {
    using enum Ease;
    // For example, InQuad gives 0.25 * 0.25 = 0.0625 and OutQuart gives 1 - 0.75^4 = 0.68359.
    for (const auto& [ease, atAQuarter] : {std::pair(OutSine, 0.38268f),
                                           {InQuad, 0.0625f},
                                           {InOutCubic, 0.0625f},
                                           {OutQuart, 0.68359f},
                                           {OutExpo, 0.82322f},
                                           {InCirc, 0.03175f},
                                           {OutBack, 0.81741f},
                                           {OutElastic, 0.91161f},
                                           {OutBounce, 0.47266f},
                                           {InBounce, 0.02734f}}) {
        EXPECT_THAT(Eased(ease, 0.25f), FloatNear(atAQuarter, 1e-4f)) << EnumName(ease);
    }
}

}  // namespace
}  // namespace engine
