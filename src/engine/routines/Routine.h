#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <utility>

#include "engine/scene/Object.h"

namespace engine {

struct RunningRoutine;

/// A coroutine of game code. Nothing runs until a component starts it, or another routine awaits it.
///
/// A routine that is a method never resumes once its object is gone, whoever hosts it. Take arguments by value, and
/// never make a routine of a lambda with captures: both would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        promise_type(const Object& subject, const auto&...) : subject(subject.Id()) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        auto final_suspend() noexcept {
            struct ResumeCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(Frame frame) noexcept {
                    const Frame caller = frame.promise().caller;
                    return caller ? std::coroutine_handle<>(caller) : std::noop_coroutine();
                }
            };
            return ResumeCaller{};
        }

        /// The object whose method this is, if it is one.
        ObjectId subject;
        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    // Awaiting a routine runs it inside the caller, at no cost in frames.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame.promise().caller = caller;
        frame.promise().running = caller.promise().running;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine can await. Make one with the functions below.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    bool (*test)(Wait&) = nullptr;

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

[[nodiscard]] inline Wait NextFrame() {
    return {};
}

/// After the late updates of this frame.
[[nodiscard]] inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Scaled time, and at least a frame.
[[nodiscard]] inline Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}

/// Runs out at time scale 0 too, and lasts at least a frame.
[[nodiscard]] inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// Tests at once, and then once a frame. A condition that already holds costs no frame.
template <std::invocable Condition>
struct [[nodiscard]] WaitUntil : Wait {
    explicit WaitUntil(Condition condition) : Wait{Kind::Condition, 0, &Test}, condition(std::move(condition)) {}

private:
    static bool Test(Wait& wait) { return static_cast<bool>(static_cast<WaitUntil&>(wait).condition()); }

    Condition condition;
};

/// Names a started routine. It stays harmless after the routine has ended.
class RoutineHandle {
public:
    bool IsRunning() const;

    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    /// True when it names a routine, also one that has ended.
    explicit operator bool() const { return serial != 0; }

    /// Awaiting a handle waits until its routine has ended.
    auto operator co_await() const {
        return WaitUntil([handle = *this] { return !handle.IsRunning(); });
    }

private:
    friend class Scheduler;
    uint64_t serial = 0;
};

}  // namespace engine
