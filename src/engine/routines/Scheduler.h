#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/events/Callback.h"
#include "engine/routines/Routine.h"

namespace engine {

struct RunningRoutine {
    Routine root;
    Handle<Object> host;
    uint64_t serial = 0;
    bool ended = false;

    // Set by each wait. `wait` lives in the innermost frame.
    Routine::Frame innermost = {};
    Wait* wait = nullptr;
    Wait::Kind kind = Wait::Kind::Frame;
    int64_t waitFrame = 0;
    double due = 0;

    /// False once it has ended, or an object that it works on is gone.
    bool MayResume() const;
};

/// Runs routines and delayed calls. Game code reaches it through `Component`.
class Scheduler {
public:
    RoutineHandle Start(Object& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Object& host);
    bool IsRunning(RoutineHandle handle) const;

    /// With an interval, the call repeats, at most once a frame.
    void Invoke(Object& owner, MethodKey method, std::function<void()> call, double delay,
                std::optional<double> interval);
    /// Without a method, these mean all of the owner's calls.
    void CancelInvoke(const Object& owner, std::optional<MethodKey> method);
    bool IsInvoking(const Object& owner, std::optional<MethodKey> method) const;

    void ResumeRoutines();
    void RunDelayedCalls();
    void ResumeAtEndOfFrame();

    /// Frees what has ended. Never call it from inside game code.
    void Sweep();

    size_t RoutineCount() const { return routines.size(); }
    size_t DelayedCallCount() const { return calls.size(); }

private:
    struct DelayedCall {
        Handle<Object> owner;
        MethodKey method;
        std::function<void()> call;
        double due = 0;
        std::optional<double> interval;
        bool ended = false;

        bool Matches(const Object& object, std::optional<MethodKey> key) const;
    };

    RunningRoutine* Find(RoutineHandle handle) const;
    static bool IsDue(RunningRoutine& routine);
    static void Resume(RunningRoutine& routine);

    // Boxed, because a callback may add to the list that is being walked.
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<std::unique_ptr<DelayedCall>> calls;
    std::vector<RunningRoutine*> dueRoutines;
    std::vector<DelayedCall*> dueCalls;
    uint64_t lastSerial = 0;
};

}  // namespace engine
