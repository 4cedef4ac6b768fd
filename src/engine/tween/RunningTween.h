#pragma once

#include <array>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// What a `Tween` names. It keeps its memory and its callbacks until the end of the next pass, so that a callback may
/// end the very tween that is calling it.
struct RunningTween {
    struct Hook {
        ObjectId owner;
        Tween::Callback call;
    };

    struct Member {
        double start;
        Tween tween;
    };

    /// All that starts afresh when the memory is used again.
    struct Timeline {
        double duration = 0;
        double delay = 0;
        /// Since it was made, the delay included.
        double elapsed = 0;
        int laps = 1;
        Loop loop = Loop::Restart;
        Ease ease = Ease::OutQuad;
        bool unscaled = false;
        bool paused = false;
        bool inSequence = false;
        bool started = false;
        bool written = false;
        bool finished = false;

        // Of a sequence.
        int64_t lap = 0;
        double playhead = 0;
        double newestStart = 0;
    };

    bool IsActive() const { return serial != 0 && targetId.IsAlive(); }
    /// Whether it takes orders from game code, and time from the frame.
    bool IsFree() const { return IsActive() && !time.inSequence; }
    /// The delay and all laps.
    double Length() const;

    void Advance(double seconds);
    void Complete();
    void End();
    void Add(double start, Tween member);
    /// Lets go of the callbacks and of all that they hold.
    void Clear();

    /// 0 once it has ended.
    uint64_t serial = 0;
    ObjectId targetId;
    const Object* target = nullptr;
    Timeline time;
    /// In order of start.
    std::vector<Member> members;
    tween::Writer write;
    std::array<Hook, 3> hooks;

private:
    void Seek(double elapsed);
    void Write(int64_t lap, float fraction);
    void PlayMembers(int64_t lap, double playhead);
    void MovePlayhead(double playhead);
    bool RunsBackwards(int64_t lap) const { return time.loop == Loop::Yoyo && lap % 2 == 1; }
    void Call(Tween::Moment moment);
};

}  // namespace engine
