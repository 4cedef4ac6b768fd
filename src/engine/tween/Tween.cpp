/*
 * Carries out what is asked of a `Tween`, which is only a name, by looking up the running tween
 * behind it each time. When the lookup gives null nothing happens, so a name may be kept past the
 * tween's end. The functions in `tween` start tweens or act on those of one target, and `Sequence`
 * passes members to `RunningTween::Add` with their start times.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/scene/Service.h"
#include "engine/tween/Tweener.h"

namespace engine {

RunningTween* Tween::Find() const {
    const Tweener* tweener = FindService<Tweener>();
    return tweener ? tweener->Find(*this) : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (RunningTween* running = Find()) running->time.ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Written so that a NaN becomes 0 too.
    if (RunningTween* running = Find()) running->time.delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int laps, Loop loop) const {
    if (RunningTween* running = Find()) {
        // Any negative count means endless, and 0 becomes one lap.
        running->time.laps = laps < 0 ? forever : std::max(laps, 1);
        running->time.loop = loop;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (RunningTween* running = Find()) running->time.unscaled = unscaled;
    return *this;
}

// Notes the owner and returns the place for the callback, which `On` then fills. The header's
// template can so do without the definition of `RunningTween`.
Tween::Callback* Tween::Claim(Moment moment, const Object& owner) const {
    RunningTween* running = Find();
    if (!running) return nullptr;
    RunningTween::Hook& hook = running->hooks[static_cast<size_t>(moment)];
    hook.owner = owner.Id();
    return &hook.call;
}

void Tween::Kill() const {
    // A member of a sequence is not free and ignores this; the sequence has to be killed instead.
    if (RunningTween* running = Find(); running && running->IsFree()) running->End();
}

void Tween::Complete() const {
    if (RunningTween* running = Find(); running && running->IsFree()) running->Complete();
}

void Tween::Pause() const {
    if (RunningTween* running = Find()) running->time.paused = true;
}

void Tween::Resume() const {
    if (RunningTween* running = Find()) running->time.paused = false;
}

bool Tween::IsActive() const {
    return Find() != nullptr;
}

bool Tween::IsPlaying() const {
    const RunningTween* running = Find();
    return running && !running->time.paused;
}

namespace tween {
namespace {

template <class Visit>
void ForEachOf(Target target, const Visit& visit) {
    if (!target.object) return;
    Service<Tweener>().ForEach([&, id = target.object->Id()](RunningTween& running) {
        if (running.targetId == id) visit(running);
    });
}

}  // namespace

// `Custom` starts its tweens here, so this one check covers the factories built on it.
Tween Delay(Target target, float seconds) {
    if (!target.object) throw std::logic_error("a tween's target was never set, or is destroyed");
    return Service<Tweener>().Start(*target.object, seconds);
}

Writer* WriterOf(Tween tween) {
    RunningTween* running = Service<Tweener>().Find(tween);
    return running ? &running->write : nullptr;
}

void Kill(Target target) {
    ForEachOf(target, [](RunningTween& running) { running.End(); });
}

void Complete(Target target) {
    ForEachOf(target, [](RunningTween& running) { running.Complete(); });
}

void Pause(Target target) {
    ForEachOf(target, [](RunningTween& running) { running.time.paused = true; });
}

void Resume(Target target) {
    ForEachOf(target, [](RunningTween& running) { running.time.paused = false; });
}

bool IsTweening(Target target) {
    bool found = false;
    ForEachOf(target, [&](const RunningTween&) { found = true; });
    return found;
}

void KillAll() {
    Service<Tweener>().ForEach([](RunningTween& running) { running.End(); });
}

// Starts with no length; `Add` stretches it to the end of the latest member. Linear keeps members
// at their own pace.
Sequence::Sequence(Target target) : Tween(Delay(target, 0).SetEase(Ease::Linear)) {}

// After members of 1 and 2 seconds the duration is 3, and the next starts there.
Sequence Sequence::Append(Tween member) const {
    if (RunningTween* running = Find()) running->Add(running->time.duration, member);
    return *this;
}

Sequence Sequence::Join(Tween member) const {
    if (RunningTween* running = Find()) running->Add(running->time.newestStart, member);
    return *this;
}

// This also becomes the newest start, so a `Join` after an insert at 0.5 starts at 0.5.
Sequence Sequence::Insert(float atSeconds, Tween member) const {
    if (RunningTween* running = Find()) running->Add(std::max(atSeconds, 0.0f), member);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (RunningTween* running = Find()) {
        // A `Join` after the interval starts together with it: from duration 3, an interval of 1
        // puts a join at 3 and an append at 4.
        running->time.newestStart = running->time.duration;
        running->time.duration += std::max(seconds, 0.0f);
    }
    return *this;
}

}  // namespace tween
}  // namespace engine
