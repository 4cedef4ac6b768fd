#include "engine/tween/RunningTween.h"

#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Where a sequence's playhead is when even a member of no length at 0 is still to come.
constexpr double beforeStart = -1;

}  // namespace

double RunningTween::Length() const {
    if (time.duration == 0) return time.delay;
    return time.laps == Tween::forever ? infinity : time.delay + time.duration * time.laps;
}

void RunningTween::Advance(double seconds) {
    // With time stopped there is nothing new to write, but a tween of no length still has to complete.
    if (seconds > 0 || Length() == 0) Seek(time.elapsed + seconds);
}

void RunningTween::Complete() {
    if (time.finished) return;
    if (time.laps == Tween::forever && time.duration > 0) {
        time.laps = 1 + SaturatingCast(std::max(time.elapsed - time.delay, 0.0) / time.duration);
    }
    Seek(Length());
}

void RunningTween::End() {
    serial = 0;
    for (const Member& member : members) {
        if (RunningTween* running = member.tween.Find()) running->End();
    }
}

void RunningTween::Add(double start, Tween member) {
    RunningTween* running = member.Find();
    if (!running) return;
    if (running == this || running->time.inSequence || running->time.started || std::isinf(running->Length())) {
        throw std::logic_error("a sequence takes only tweens that are new, that end, and that are in no other");
    }
    running->time.inSequence = true;
    members.insert(std::ranges::upper_bound(members, start, {}, &Member::start), {start, member});
    time.newestStart = start;
    time.duration = std::max(time.duration, start + running->Length());
}

void RunningTween::Clear() {
    End();
    members.clear();
    write.Clear();
    for (Hook& hook : hooks) hook.call.Clear();
}

// Any callback may end this tween or complete it, so each is followed by a fresh look.
void RunningTween::Seek(double elapsed) {
    time.elapsed = elapsed;
    if (!time.started) {
        if (elapsed + Time::tolerance < time.delay) return;
        time.started = true;
        Call(Tween::Moment::Start);
        if (!IsActive()) return;
    }

    const bool atEnd = elapsed + Time::tolerance >= Length();
    const bool wasAtEnd = std::exchange(time.finished, atEnd);
    if (atEnd) {
        Write(std::max(time.laps, 1) - 1, 1);
    } else {
        const double laps = elapsed > time.delay ? (elapsed - time.delay) / time.duration : 0;
        const auto lap = SaturatingCast<int64_t>(laps);
        Write(lap, static_cast<float>(laps - static_cast<double>(lap)));
    }
    if (IsActive()) Call(Tween::Moment::Update);

    if (!atEnd || wasAtEnd || !IsActive()) return;
    if (!time.inSequence) End();
    Call(Tween::Moment::Complete);
}

void RunningTween::Write(int64_t lap, float fraction) {
    const double eased = Eased(time.ease, RunsBackwards(lap) ? 1 - fraction : fraction);
    if (!members.empty()) PlayMembers(lap, time.elapsed < 0 ? beforeStart : eased * time.duration);
    if (!write) return;

    const double amount = time.loop == Loop::Incremental ? static_cast<double>(lap) + eased : eased;
    try {
        write({amount, !std::exchange(time.written, true)});
    } catch (const std::exception& error) {
        // It would only fail again in every frame.
        End();
        ReportFault(target, "a tween", error);
    }
}

void RunningTween::PlayMembers(int64_t lap, double playhead) {
    // Each lap is played to its end, however short, so that no member misses its completion.
    while (time.lap < lap && IsActive()) {
        if (!RunsBackwards(time.lap)) MovePlayhead(time.duration);
        if (!RunsBackwards(++time.lap)) MovePlayhead(beforeStart);
    }
    time.lap = lap;
    MovePlayhead(playhead);
}

void RunningTween::MovePlayhead(double playhead) {
    // Going back, the oldest member writes last, since its start value is the one from before them all.
    const bool back = playhead < std::exchange(time.playhead, playhead);
    for (size_t i = 0; i < members.size(); ++i) {
        const Member member = members[back ? members.size() - 1 - i : i];
        RunningTween* running = member.tween.Find();
        if (!running) continue;
        const Timeline& its = running->time;
        const double elapsed = playhead - member.start;
        const bool due = back ? its.started && its.elapsed > -Time::tolerance && elapsed < its.elapsed
                              : !its.finished && elapsed > -Time::tolerance;
        if (due) running->Seek(elapsed);
    }
}

void RunningTween::Call(Tween::Moment moment) {
    Hook& hook = hooks[static_cast<size_t>(moment)];
    if (hook.call && hook.owner.IsAlive()) Guarded(target, "a tween's callback", hook.call);
}

}  // namespace engine
