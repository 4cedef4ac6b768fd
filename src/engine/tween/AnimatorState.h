#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Calls.h"
#include "engine/math/Curve.h"
#include "engine/tween/AnimatedValue.h"
#include "engine/tween/Ease.h"

namespace engine {

/// The curves of one object in one state.
struct AnimatorTrack {
    void Describe(Fields& fields);
    float Evaluate(Animated property, float seconds) const;

    Handle<GameObject> on;
    /// Shapes the way from each key to the next.
    Ease ease = Ease::Linear;
    /// By `Animated`. One with no keys drives nothing.
    std::array<Curve, animatedCount> curves;
};

struct AnimatorEvent {
    void Describe(Fields& fields);

    float time = 0;
    Calls calls;
};

/// A clip, and what follows it.
struct AnimatorState {
    void Describe(Fields& fields);
    /// `length`, or else the time of the last key or event.
    float Seconds() const;

    std::string name;
    std::vector<AnimatorTrack> tracks;
    std::vector<AnimatorEvent> events;
    std::optional<float> length;
    bool loop = false;
    float speed = 1;
    /// A parameter that multiplies the speed.
    std::string speedParameter;
    /// The state that follows at the end, and the seconds of the blend into it.
    std::string next;
    float fade = 0;
};

/// A change of state that a trigger or a parameter causes.
struct AnimatorTransition {
    void Describe(Fields& fields);

    /// Empty for any state.
    std::string from;
    std::string to;
    std::string trigger;
    /// A parameter that must equal `is`, or else lie beyond `above` and short of `below`, where either is given.
    std::string when;
    float is = 1;
    std::optional<float> above;
    std::optional<float> below;
    float fade = 0;

    /// Whether `when` at that value lets it through.
    bool Holds(float value) const;
};

}  // namespace engine
