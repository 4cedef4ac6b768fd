/*
 * Holds the rules for an animator's data and the sums made on it while it plays: a curve's value
 * at a time, a state's length, and whether a condition holds. The checks made while describing are
 * relied on later, such as the order of events when the length is worked out.
 */
#include "engine/tween/AnimatorState.h"

namespace engine {

void AnimatorTrack::Describe(Fields& fields) {
    fields("on", on)("ease", ease);
    for (size_t i = 0; i < curves.size(); ++i) fields(EnumName(static_cast<Animated>(i)), curves[i]);
    fields.Check(static_cast<bool>(on), "a track needs the object that it is on");
}

float AnimatorTrack::Evaluate(Animated property, float seconds) const {
    const Curve& curve = curves[static_cast<size_t>(property)];
    const std::vector<Keyframe>& keys = curve.Keys();
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe::time);
    // `next` is the first key later than `seconds`. Before the first key, from the last one on, or
    // with no keys, there is no pair to ease between.
    if (next == keys.begin() || next == keys.end()) return curve.Evaluate(seconds);

    const Keyframe& last = *(next - 1);
    // A switch does not blend: with 0 at second 1 and 1 at second 2, it is still 0 at 1.9.
    if (property == Animated::active) return last.value;
    if (ease == Ease::Linear) return curve.Evaluate(seconds);
    // The keys' times differ here, so the fraction is defined. Unclamped, an ease that passes 1
    // can overshoot the key.
    return LerpUnclamped(last.value, next->value, Eased(ease, InverseLerp(last.time, next->time, seconds)));
}

void AnimatorEvent::Describe(Fields& fields) {
    fields("time", time)("calls", calls);
}

void AnimatorState::Describe(Fields& fields) {
    fields("name", name)("tracks", tracks)("events", events)("length", length)("loop", loop);
    fields("speed", speed)("speedParameter", speedParameter)("next", next)("fade", fade);
    fields.Check(!name.empty(), "a state needs a name");
    // Update goes to `next` as soon as the length is reached, which would end a loop after one
    // lap.
    fields.Check(!loop || next.empty(), "a state that loops has no next");
    fields.Check(std::ranges::is_sorted(events, {}, &AnimatorEvent::time), "events must be in order of time");
}

// A given length wins even when keys lie beyond it. Otherwise a last key at 1.5 and a last event
// at 2 give 2.
float AnimatorState::Seconds() const {
    if (length) return *length;
    float last = events.empty() ? 0 : events.back().time;
    for (const AnimatorTrack& track : tracks) {
        for (const Curve& curve : track.curves) {
            if (!curve.Keys().empty()) last = std::max(last, curve.Keys().back().time);
        }
    }
    return last;
}

void AnimatorTransition::Describe(Fields& fields) {
    fields("from", from)("to", to)("trigger", trigger)("when", when)("is", is)("above", above)("below", below);
    fields("fade", fade);
    fields.Check(!trigger.empty() || !when.empty(), "a transition needs a trigger or a when");
    fields.Check(!(above && below) || *above < *below, "a transition's above must be less than its below");
}

// `is` counts only when neither bound is given. Bounds are exclusive: above 1 and below 3 lets 2
// through, but not 1 or 3.
bool AnimatorTransition::Holds(float value) const {
    if (!above && !below) return value == is;
    return (!above || value > *above) && (!below || value < *below);
}

}  // namespace engine
