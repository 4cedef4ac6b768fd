/*
 * Checks when coroutines and delayed calls of a component resume, and what ends them. Actor's
 * routines leave their progress in count, where single steps add 1 and a finished outer routine or
 * a CountMore call adds 100, so one number tells which parts ran. Tests start routines, step
 * frames and read count or the routine's handle; order within a frame is read from the trace of a
 * Probe.
 */
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Actor : Component {
    Routine Repeat(int times, Wait wait) {
        for (int i = 0; i < times; ++i) {
            // Each round awaits a copy, so that the one wait passed in serves all rounds.
            co_await Wait(wait);
            ++count;
        }
    }
    Routine Do(std::function<void()> action) {
        co_await NextFrame();
        action();
        // Follows the action without a suspension, so it counts even if the action has ended the
        // routine. The second count needs a real resumption.
        ++count;
        co_await WaitUntil([] { return true; });
        ++count;
    }
    Routine Around(Routine inner) {
        co_await std::move(inner);
        count += 100;
    }
    void Count() { ++count; }
    void CountMore() { count += 100; }

    int count = 0;
};

class Routines : public EngineTest {
protected:
    Handle<Actor> actor = Spawn<Actor>("Actor");
};

TEST_F(Routines, WaitsLastExactlyAsLongAsTheySay) {
    // At 60 frames a second 0.1 seconds are 6 frames, so 300 waits take 1800 only if no rounding
    // error builds up. A wait of zero seconds still costs a frame, even with time stopped. Zero
    // rounds end inside StartCoroutine.
    const struct {
        int times;
        Wait wait;
        float scale;
        int frames;
    } cases[] = {
        {300, Seconds(0.1f), 1, 1800}, {5, Seconds(0), 1, 5},  {5, Seconds(0), 0, 5},   {1, Seconds(1), 0.5f, 120},
        {2, RealSeconds(1), 0, 120},   {3, NextFrame(), 0, 3}, {3, EndOfFrame(), 1, 3}, {0, NextFrame(), 1, 0},
    };
    for (const auto& [times, wait, scale, frames] : cases) {
        Time::SetScale(scale);
        const RoutineHandle routine = actor->StartCoroutine(actor->Repeat(times, wait));
        EXPECT_EQ(StepUntil([&] { return !routine.IsRunning(); }), frames) << times << " of " << wait.seconds;
    }
}

TEST_F(Routines, TheyResumeAfterTheUpdatesOrAtTheEndOfTheSameFrame) {
    struct Flow {
        // The probe is a parameter because a coroutine keeps its parameters in its own frame;
        // captures would stay in the lambda object and could be gone on resumption.
        static Routine Run(Handle<Probe> probe) {
            probe->Note("Begun");
            co_await EndOfFrame();
            probe->Note("End");
            co_await NextFrame();
            probe->Note("Next");
        }
    };
    const auto probe = Spawn<Probe>("A");
    Service<Trace>().Take();
    Service<Trace>().reactions["A.Start"] = [&](Component&) { probe->StartCoroutine(Flow::Run(probe)); };
    Step(2);
    // A routine runs at once up to its first wait, here inside Start. NextFrame resumes between
    // Update and the late update, EndOfFrame after the latter.
    EXPECT_EQ(Service<Trace>().Take(), "A.Start A.Begun A.Update A.Late A.End A.Update A.Next A.Late");
}

TEST_F(Routines, NestingCostsNoFrameAndAFaultEndsTheWholeRoutine) {
    actor->StartCoroutine(actor->Around(actor->Around(actor->Repeat(2, NextFrame()))));
    Step(2);
    // Two inner rounds plus 100 from each of two outer layers, all within the two frames that the
    // inner waits take.
    EXPECT_EQ(actor->count, 202);

    actor->StartCoroutine(actor->Around(actor->Do([] { throw std::runtime_error("broken"); })));
    Step(3);
    // The exception passes through the outer layer as well: neither its 100 nor a count is added,
    // and one fault is reported.
    EXPECT_EQ(actor->count, 202);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("a routine of Actor \"Actor\": broken")));
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    // Captured by reference and filled when StartCoroutine returns. That is early enough, as the
    // action runs only after a frame's wait.
    RoutineHandle own;
    const std::function<void()> endings[] = {
        [&] { own.Stop(); },
        [&] { actor->StopAllCoroutines(); },
        [&] {
            actor->gameObject->SetActive(false);
            actor->gameObject->SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        actor->count = 0;
        own = actor->StartCoroutine(actor->Around(actor->Do(ending)));
        Step(3);
        // 1 means that the body ran on to its next wait and was not resumed; reactivating the
        // object does not revive it.
        EXPECT_EQ(actor->count, 1);
    }

    own = actor->StartCoroutine(actor->Do([&] { Destroy(actor->gameObject); }));
    Step(3);
    EXPECT_FALSE(own.IsRunning());
}

TEST_F(Routines, AHostedRoutineNeverResumesInADestroyedObject) {
    const auto guest = Spawn<Actor>("Guest");
    const RoutineHandle routine = actor->StartCoroutine(actor->Around(guest->Repeat(5, NextFrame())));
    guest->gameObject->SetActive(false);
    Step(2);
    // The host decides whether a routine runs on, so deactivating the guest, whose method it is,
    // does not stop it.
    EXPECT_EQ(guest->count, 2);

    Destroy(guest->gameObject);
    Step(10);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(actor->count, 0);
}

TEST_F(Routines, DeactivatingStopsRoutinesButNotDelayedCalls) {
    actor->StartCoroutine(actor->Repeat(100, NextFrame()));
    actor->Invoke(&Actor::CountMore, 0.5f);
    actor->SetEnabled(false);
    Step(2);
    actor->gameObject->SetActive(false);
    actor->StartCoroutine(actor->Repeat(100, NextFrame()));
    Step(27);
    // Disabling the component let two rounds pass; deactivating the object stopped them, and the
    // routine started while inactive adds nothing. The delayed call is due on frame 30, one step
    // later.
    EXPECT_EQ(actor->count, 2);
    Step();
    EXPECT_EQ(actor->count, 102);
}

TEST_F(Routines, RepeatingCallsDoNotDriftAndAreCancelledByMethod) {
    actor->InvokeRepeating(&Actor::Count, 0.125f, 0.125f);
    actor->Invoke(&Actor::CountMore, 5);
    actor->CancelInvoke(&Actor::CountMore);
    actor->StopAllCoroutines();
    StepSeconds(10);
    // 0.125 seconds are 7.5 frames. Rounding each interval up to 8 would give 75 calls in 10
    // seconds, not 80.
    EXPECT_EQ(actor->count, 80);

    Time::SetScale(0);
    StepSeconds(1);
    Time::SetScale(1);
    // Both this call and the next repetition, due at 0.125, fall into the eighth frame. The
    // earlier due time goes first and cancels the other.
    actor->Invoke([&] { actor->CancelInvoke(); }, 0.12f);
    StepSeconds(1);
    EXPECT_EQ(actor->count, 80);
    EXPECT_FALSE(actor->IsInvoking());
}

}  // namespace
}  // namespace engine
