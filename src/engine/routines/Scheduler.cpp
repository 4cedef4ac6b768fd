/*
 * Runs coroutines and timed calls in passes over two lists. A wait notes in the routine's entry
 * what it waits for and suspends; a later pass finds the entry due and Resume continues its
 * innermost coroutine. Stopping, finishing and cancelling merely set `ended`, so entries stay in
 * place while callbacks run. Sweep frees them between passes.
 */
#include "engine/routines/Scheduler.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace engine {

// Walks from the coroutine that waits out through its callers. If A awaits B and B waits, the
// objects of both must be alive, since the end of B would continue A.
bool RunningRoutine::MayResume() const {
    if (ended || !host) return false;
    for (Routine::Frame frame = innermost; frame; frame = frame.promise().caller) {
        const ObjectId subject = frame.promise().subject;
        if (subject != ObjectId() && !subject.IsAlive()) return false;
    }
    return true;
}

bool Wait::await_suspend(Routine::Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    running.innermost = frame;
    running.wait = this;
    running.kind = kind;
    running.waitFrame = Time::Frame();
    // The tolerance lets a frame that lands a hair early count: a wait of 0.5 begun at 2.0 is due
    // just below 2.5.
    running.due = seconds + (kind == Kind::RealSeconds ? Time::RealSinceStart() : Time::Now()) - Time::tolerance;
    // Answering false continues the coroutine at once, without a return to the scheduler.
    const bool goesStraightOn = kind == Kind::Condition && running.MayResume() && test(*this);
    return !goesStraightOn;
}

bool RoutineHandle::IsRunning() const {
    return Service<Scheduler>().IsRunning(*this);
}

void RoutineHandle::Stop() const {
    Service<Scheduler>().Stop(*this);
}

RoutineHandle Scheduler::Start(Object& host, Routine routine) {
    RoutineHandle handle;
    handle.serial = ++lastSerial;
    RunningRoutine& running =
        *routines.emplace_back(std::make_unique<RunningRoutine>(RunningRoutine{std::move(routine), &host, lastSerial}));
    running.innermost = running.root.frame;
    // The first wait reads this pointer, and inner routines copy it from their caller, so it must
    // be set before Resume.
    running.innermost.promise().running = &running;
    Resume(running);
    return handle;
}

RunningRoutine* Scheduler::Find(RoutineHandle handle) const {
    const auto found = std::ranges::find(routines, handle.serial, &RunningRoutine::serial);
    return found == routines.end() ? nullptr : found->get();
}

void Scheduler::Stop(RoutineHandle handle) {
    if (RunningRoutine* routine = Find(handle)) routine->ended = true;
}

void Scheduler::StopAll(const Object& host) {
    for (const auto& routine : routines) routine->ended |= routine->host.Id() == host.Id();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    const RunningRoutine* routine = Find(handle);
    return routine && routine->MayResume();
}

void Scheduler::Resume(RunningRoutine& routine) {
    if (!routine.MayResume()) return;
    // Read beforehand, because the routine may destroy its host and so empty the handle.
    const Object* host = routine.host.Get();
    // While it runs, its inner frames come and go.
    std::exchange(routine.innermost, {}).resume();
    if (!routine.root.frame.done()) return;
    routine.ended = true;
    Guarded(host, "a routine", [&] { routine.root.await_resume(); });
}

bool Scheduler::IsDue(RunningRoutine& routine) {
    // A wait begun in frame 10 is refused for the rest of frame 10, so even Seconds(0) ends in
    // frame 11 at the earliest.
    if (routine.ended || routine.waitFrame == Time::Frame()) return false;
    switch (routine.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Seconds: return Time::Now() >= routine.due;
        case Wait::Kind::RealSeconds: return Time::RealSinceStart() >= routine.due;
        case Wait::Kind::Condition: break;
    }
    if (!routine.MayResume()) return false;
    const Object* host = routine.host.Get();
    try {
        // A std::exception from here ends the routine, which is suspended and cannot catch it. The
        // first test, in await_suspend, throws into the coroutine instead.
        return routine.wait->test(*routine.wait);
    } catch (const std::exception& error) {
        routine.ended = true;
        ReportFault(host, "a routine's condition", error);
        return false;
    }
}

void Scheduler::ResumeRoutines() {
    // The count is taken once: a routine started during the pass is appended, and has already run
    // to its first wait.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (IsDue(routine)) Resume(routine);
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    // Collected first, so that a routine that awaits the end of the frame again is not resumed
    // twice in one pass.
    dueRoutines.clear();
    for (const auto& routine : routines) {
        if (routine->kind == Wait::Kind::EndOfFrame) dueRoutines.push_back(routine.get());
    }
    for (RunningRoutine* routine : dueRoutines) Resume(*routine);
}

bool Scheduler::DelayedCall::Matches(const Object& object, std::optional<MethodKey> key) const {
    return !ended && owner.Id() == object.Id() && (!key || *key == method);
}

void Scheduler::Invoke(Object& owner, MethodKey method, std::function<void()> call, double delay,
                       std::optional<double> interval) {
    calls.push_back(
        std::make_unique<DelayedCall>(DelayedCall{&owner, method, std::move(call), Time::Now() + delay, interval}));
}

void Scheduler::CancelInvoke(const Object& owner, std::optional<MethodKey> method) {
    for (const auto& call : calls) call->ended |= call->Matches(owner, method);
}

bool Scheduler::IsInvoking(const Object& owner, std::optional<MethodKey> method) const {
    return std::ranges::any_of(calls, [&](const auto& call) { return call->Matches(owner, method); });
}

void Scheduler::RunDelayedCalls() {
    const double now = Time::Now();
    dueCalls.clear();
    for (const auto& call : calls) {
        if (call->due > now + Time::tolerance) continue;
        // Sorted by due time, with ties in list order: 1.2, 1.0, 1.2 run as 1.0, then the first
        // 1.2, then the second.
        dueCalls.insert(std::ranges::upper_bound(dueCalls, call->due, {}, &DelayedCall::due), call.get());
    }
    // With an interval of 0.5, a call due at 1.0 that runs at 1.1 is next due at 1.5. Had it run
    // at 3.0, it would move just past 3.0, dropping the missed repeats.
    for (DelayedCall* call : dueCalls) {
        if (call->ended || !call->owner) continue;
        // Counted from when it was due, so that a repeat does not drift by the length of a frame.
        if (call->interval) call->due = std::max(call->due + *call->interval, now + 2 * Time::tolerance);
        // Settled before the call, so that a handler that cancels its own repeat has the last
        // word.
        call->ended = !call->interval;
        Guarded(call->owner.Get(), "a delayed call", call->call);
    }
}

// Erasing a routine destroys its coroutine frame, with the locals and inner routines held there.
void Scheduler::Sweep() {
    std::erase_if(routines, [](const auto& routine) { return !routine->MayResume(); });
    std::erase_if(calls, [](const auto& call) { return call->ended || !call->owner; });
}

}  // namespace engine
