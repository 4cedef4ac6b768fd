/*
 * Plays states made of curves: each update takes a transition that is due, moves the time on,
 * poses the objects, raises events and may go on to the next state. Every change of state goes
 * through Enter, which resets the clocks and counts itself in `entries`, so that a running update
 * can tell that its state was replaced. A channel is one property of one object, shared by all
 * states, and points into their tracks, so the states must not be moved or changed after Awake.
 */
#include "engine/tween/Animator.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Time.h"

namespace engine {

CONTENT_TYPE(Animator);

void Animator::Describe(Fields& fields) {
    fields("states", states)("transitions", transitions)("parameters", parameters);
    fields("speed", speed)("unscaled", unscaled);

    // The checks follow the fields because they look names up in `states`. They let Update call
    // RequireState for a next or a transition without expecting it to throw.
    const auto isStateOrEmpty = [this](const std::string& name) { return name.empty() || FindState(name); };
    for (const AnimatorState& state : states) fields.Check(isStateOrEmpty(state.next), "a next names no state");
    for (const AnimatorTransition& transition : transitions) {
        fields.Check(isStateOrEmpty(transition.from) && FindState(transition.to), "a transition names no state");
    }
}

void Animator::Awake() {
    // Unless it was told what to play while it slept.
    if (entries == 0 && !states.empty()) Enter(0, 0, 0);

    for (size_t state = 0; state < states.size(); ++state) {
        for (const AnimatorTrack& track : states[state].tracks) {
            for (size_t property = 0; property < animatedCount; ++property) {
                if (!track.on || track.curves[property].Keys().empty()) continue;
                // Where two tracks of one state drive the same property of the same object, the
                // later one wins.
                ChannelOf(*track.on, static_cast<Animated>(property)).tracks[state] = &track;
            }
        }
    }
}

// Finds the channel or adds one with a null track for each state. The reference is good only until
// the next channel is added.
Animator::Channel& Animator::ChannelOf(GameObject& object, Animated property) {
    for (Channel& channel : channels) {
        if (channel.target.Is(object, property)) return channel;
    }
    channels.push_back({{object, property}, std::vector<const AnimatorTrack*>(states.size())});
    return channels.back();
}

// Only the clocks are reset here. The objects keep their last pose until the next Update.
void Animator::OnDisable() {
    if (!states.empty()) Enter(0, 0, 0);
}

std::optional<size_t> Animator::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    if (found == states.end()) return std::nullopt;
    return static_cast<size_t>(found - states.begin());
}

size_t Animator::RequireState(std::string_view name) const {
    if (const auto state = FindState(name)) return *state;
    throw std::logic_error(fmt::format("the animator of \"{}\" has no state \"{}\"", gameObject->Path(), name));
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(RequireState(state), 0, normalizedTime);
}

void Animator::CrossFade(std::string_view name, float normalizedDuration, std::optional<float> normalizedTime) {
    // The fraction is of the target's length: 0.25 of a state of 2 seconds blends for 0.5 seconds.
    CrossFadeSeconds(name, normalizedDuration * states[RequireState(name)].Seconds(), normalizedTime);
}

void Animator::CrossFadeSeconds(std::string_view name, float seconds, std::optional<float> normalizedTime) {
    const size_t state = RequireState(name);
    if (state == current && !normalizedTime) return;
    Enter(state, seconds, normalizedTime.value_or(0));
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) {
        parameters.emplace(name, value);
    } else {
        found->second = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

std::string_view Animator::CurrentState() const {
    return states.empty() ? std::string_view() : states[current].name;
}

float Animator::NormalizedTime() const {
    // A state without length counts as finished. This also covers an animator with no states,
    // where `states[current]` would be out of range.
    if (length <= 0) return 1;
    const float laps = static_cast<float>(time / length);
    return states[current].loop ? laps : std::min(laps, 1.0f);
}

void Animator::Enter(size_t state, float fadeSeconds, float normalizedTime) {
    current = state;
    length = states[state].Seconds();
    time = std::max(normalizedTime, 0.0f) * length;
    fadeLength = fadeSeconds;
    fadeTime = 0;
    justEntered = true;
    ++entries;
    // A blend that cuts another short starts from where that one had got to: left at 4 on the way
    // from 0 to 10, it goes on from 4.
    for (Channel& channel : channels) channel.fadeFrom = channel.value;
}

// Takes at most one transition per call, the first in the list that fits, so their order is their
// priority.
void Animator::TakeTransition() {
    for (const AnimatorTransition& transition : transitions) {
        const bool triggered = !transition.trigger.empty();
        if (!transition.from.empty() && transition.from != CurrentState()) continue;
        if (!transition.when.empty() && !transition.Holds(GetFloat(transition.when))) continue;
        // A condition goes on holding, and must not restart its state in every frame.
        if (triggered ? GetFloat(transition.trigger) == 0 : transition.to == CurrentState()) continue;

        // Only the trigger of the transition taken is used up. One that fits no transition from
        // this state stays set.
        if (triggered) SetFloat(transition.trigger, 0);
        return Enter(RequireState(transition.to), transition.fade, 0);
    }
}

void Animator::Update() {
    if (states.empty()) return;
    TakeTransition();

    const AnimatorState& state = states[current];
    const float delta = (unscaled ? Time::unscaledDelta : Time::Delta()) * std::max(speed, 0.0f);
    const bool first = std::exchange(justEntered, false);
    // A state just entered is posed even when no time passes, so a change shows while the animator
    // is held at speed 0.
    if (delta == 0 && !first) return;

    const float rate = state.speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter));
    const double before = time;
    time += delta * std::max(rate, 0.0f);
    // The blend leaves out the state's own rate, so a state with a speed of 0 still fades in.
    fadeTime += delta;

    // Posing or an event may enter another state. What is left of this update belongs to the old
    // one and is then skipped.
    const uint32_t entry = entries;
    Pose();
    // An event at the very time where the state begins is due too.
    if (entry == entries)
        RaiseEvents(first ? before - Time::tolerance : before + Time::tolerance, time + Time::tolerance);
    // Frame times add up with small errors, so an end missed by less than the tolerance counts as
    // reached. Time beyond the end is not carried into the next state.
    if (entry == entries && !state.next.empty() && time + Time::tolerance >= length) {
        Enter(RequireState(state.next), state.fade, 0);
    }
}

// Raises the events later than `from` and no later than `to`. One update's `to` is the next one's
// `from`, so an event on the border is raised once.
void Animator::RaiseEvents(double from, double to) {
    const AnimatorState& state = states[current];
    const uint32_t entry = entries;
    const bool loops = state.loop && length > 0;
    // `time` is not wrapped, so each lap shifts the events: with a length of 2 and a window from
    // 1.9 to 2.6, laps 0 and 1 are tried, and an event at 0.5 is raised for its time of 2.5 only.
    // A first update's `from` may lie just below 0, hence the max.
    const double firstLap = loops ? std::max(std::floor(from / length), 0.0) : 0;
    const double lastLap = loops ? std::floor(to / length) : 0;
    for (double lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimatorEvent& event : state.events) {
            const double at = lap * length + event.time;
            if (at > from && at <= to) event.calls();
            if (entry != entries) return;
        }
    }
}

void Animator::Pose() {
    const size_t state = current;
    const double reached = time + Time::tolerance >= length ? length : time;
    // A looping state wraps, so 5 seconds at a length of 2 show second 1; another is held at its
    // end.
    const auto seconds = static_cast<float>(states[state].loop && length > 0 ? std::fmod(time, length) : reached);
    // Without a fade the comparison fails, which gives full weight and avoids dividing by zero.
    const float weight = fadeTime + Time::tolerance < fadeLength ? fadeTime / fadeLength : 1;

    for (Channel& channel : channels) {
        const AnimatorTrack* track = channel.tracks[state];
        if (!channel.target.IsAlive() || (!track && !channel.driven)) continue;
        // Read just before the channel is taken up, and again each time after it was let go, so it
        // returns to what others set in between.
        if (!channel.driven) channel.rest = channel.fadeFrom = channel.target.Read();

        const float goal = track ? track->Evaluate(channel.target.Property(), seconds) : channel.rest;
        channel.value = channel.target.Blend(channel.fadeFrom, goal, weight);
        // With no track the channel blends back to `rest`. At full weight that is written once
        // more, and then the property is left alone.
        channel.driven = track || weight < 1;
        channel.target.Write(channel.value);
    }
}

}  // namespace engine
