#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/events/Callback.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"

namespace engine {

struct RunningTween;

enum class Loop {
    Restart,
    /// Every second lap is the first one played backwards.
    Yoyo,
    /// Each lap starts where the last one ended. A sequence takes it as `Restart`.
    Incremental,
};

/// Names a tween. Everything may be asked of one that has ended or never was, and does nothing.
class Tween {
public:
    static constexpr int forever = -1;

    /// Out-quad unless set.
    Tween SetEase(Ease ease) const;
    /// The start value is read when the delay is over. Loops do not repeat the delay.
    Tween SetDelay(float seconds) const;
    /// The laps in all: there and back is two.
    Tween SetLoops(int laps, Loop loop = Loop::Restart) const;
    /// Runs at time scale 0 too.
    Tween SetUnscaled(bool unscaled = true) const;

    /// `handler` is a method of `owner` or a lambda, and never runs once the owner is gone. A second one replaces it.
    template <class Owner, class Handler>
    Tween OnComplete(Owner* owner, Handler handler) const {
        return On(Moment::Complete, owner, std::move(handler));
    }
    /// After each write, the last one included.
    template <class Owner, class Handler>
    Tween OnUpdate(Owner* owner, Handler handler) const {
        return On(Moment::Update, owner, std::move(handler));
    }
    /// When the delay is over.
    template <class Owner, class Handler>
    Tween OnStart(Owner* owner, Handler handler) const {
        return On(Moment::Start, owner, std::move(handler));
    }

    /// Stops where it is, with no completion.
    void Kill() const;
    /// Lands on the end value and completes, before it returns. An endless tween ends with its present lap.
    void Complete() const;
    void Pause() const;
    void Resume() const;

    /// True until it completes or is killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;

    /// Awaiting a tween waits until it has completed or is killed.
    auto operator co_await() const {
        return WaitUntil([tween = *this] { return !tween.IsActive(); });
    }

protected:
    /// Null once it has ended.
    RunningTween* Find() const;

private:
    friend class Tweener;
    friend struct RunningTween;

    enum class Moment { Start, Update, Complete };
    using Callback = InlineFunction<48>;

    template <class Owner, class Handler>
    Tween On(Moment moment, Owner* owner, Handler handler) const {
        if (Callback* callback = Claim(moment, *owner)) callback->Set(Bind(owner, std::move(handler)));
        return *this;
    }
    Callback* Claim(Moment moment, const Object& owner) const;

    uint32_t slot = 0;
    uint64_t serial = 0;
};

namespace tween {

/// The object that a tween dies with and is found by, given as a pointer or a handle.
struct Target {
    Target(const Object* object) : object(object) {}
    template <class T>
    Target(const Handle<T>& handle) : object(handle.Get()) {}

    const Object* object;
};

/// What a tween is told at each write.
struct Progress {
    /// Eased: 0 at the start and 1 at the end. Incremental loops count on from there.
    double amount;
    /// The first write, and the time to read the start value.
    bool first;
};

using Writer = InlineFunction<128, Progress>;

/// Exact at both ends. Whole numbers round to the nearest.
template <class T>
T Blend(const T& from, const T& to, double amount) {
    if (amount == 0) return from;
    if (amount == 1) return to;
    if constexpr (std::is_arithmetic_v<T>) {
        const double value = static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * amount;
        if constexpr (std::is_integral_v<T>) return SaturatingCast<T>(std::round(value));
        return static_cast<T>(value);
    } else {
        return LerpUnclamped(from, to, static_cast<float>(amount));
    }
}

/// Changes nothing; give it an `OnComplete`. Unlike a delayed call, it ends with `KillAll`.
/// This and all other factories throw when the target is empty.
Tween Delay(Target target, float seconds);

/// Null for a tween that has ended, as one on a destroyed target has from the start.
Writer* WriterOf(Tween tween);

/// The form that all others are made of: calls `write(Progress)` at each pass.
template <class Write>
Tween Custom(Target target, float seconds, Write write) {
    const Tween tween = Delay(target, seconds);
    if (Writer* writer = WriterOf(tween)) writer->Set(std::move(write));
    return tween;
}

/// From what `get()` gives after the delay, through `set(value)`.
template <std::invocable Get, class Set>
Tween To(Target target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> end, float seconds) {
    return Custom(target, seconds, [get, set, end, start = end](Progress progress) mutable {
        if (progress.first) start = get();
        set(Blend(start, end, progress.amount));
    });
}

/// Drives a variable that lives as long as the target does: usually one of its fields.
template <class T>
Tween To(Target target, T& variable, std::type_identity_t<T> end, float seconds) {
    return To(
        target, [&variable] { return variable; }, [&variable](const T& value) { variable = value; }, end, seconds);
}

/// Drives a getter and a setter of the target: `Property(rect, &RectTransform::Pivot, &RectTransform::SetPivot, ...)`.
template <class T, class Get, class Set>
Tween Property(Handle<T> target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, T&>> end, float seconds) {
    T* object = &*target;
    return To(
        object, [=] { return (object->*get)(); }, [=](const auto& value) { (object->*set)(value); }, end, seconds);
}

/// Between two given values. `set` is a method of `owner` or a lambda.
template <class Owner, class T, class Set>
Tween Value(Owner* owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return Custom(owner, seconds, [from, to, set = Bind<T>(owner, std::move(set))](Progress progress) mutable {
        set(Blend(from, to, progress.amount));
    });
}
template <class Owner, class T, class Set>
Tween Value(Handle<Owner> owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return Value(&*owner, from, to, seconds, std::move(set));
}

// These act on the tweens that the target has at the time of the call. An empty target has none.
void Kill(Target target);
void Complete(Target target);
void Pause(Target target);
void Resume(Target target);
bool IsTweening(Target target);

void KillAll();

/// Tweens on one timeline, linear unless set: `Sequence(this).Append(a).Join(b).AppendInterval(1).SetLoops(2)`.
/// Fill it in the frame that makes it. Its members then answer to it alone, though each still dies with its target.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Target target);

    /// After all that is there.
    Sequence Append(Tween member) const;
    /// Together with the one that was added last.
    Sequence Join(Tween member) const;
    Sequence Insert(float atSeconds, Tween member) const;
    Sequence AppendInterval(float seconds) const;

    template <class Owner, class Handler>
    Sequence AppendCallback(Owner* owner, Handler handler) const {
        return Append(Delay(owner, 0).OnComplete(owner, std::move(handler)));
    }
};

}  // namespace tween
}  // namespace engine
