#pragma once

#include <map>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/AnimatorState.h"

namespace engine {

/// Plays named clips of curves on objects. It begins in the first state, and goes back to it when it is disabled.
/// What a state does not drive goes back to how it was before the animator first touched it.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the state, also the one that is playing, at a fraction of its length. Throws when there is none such.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Blends into the state over a fraction of its length. Unless a time is given, one that is playing just goes on.
    void CrossFade(std::string_view state, float normalizedDuration, std::optional<float> normalizedTime = {});
    /// The same, over seconds whatever the target's length.
    void CrossFadeSeconds(std::string_view state, float seconds, std::optional<float> normalizedTime = {});

    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// 0 for one that was never set.
    float GetFloat(std::string_view name) const;

    bool HasState(std::string_view state) const { return FindState(state).has_value(); }
    /// Empty when it has no states.
    std::string_view CurrentState() const;
    /// Laps of the current state. One that does not loop stops at 1.
    float NormalizedTime() const;
    /// How long the blend into the current state takes, or took: 0 for one that was played outright.
    float FadeSeconds() const { return fadeLength; }

    /// 0 holds the pose.
    float speed = 1;
    bool unscaled = false;

private:
    /// One property of one object that some state drives.
    struct Channel {
        AnimatedValue target;
        /// By state; null where the state leaves it alone.
        std::vector<const AnimatorTrack*> tracks;
        float rest = 0;
        float value = 0;
        float fadeFrom = 0;
        bool driven = false;
    };

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    std::optional<size_t> FindState(std::string_view name) const;
    size_t RequireState(std::string_view name) const;
    Channel& ChannelOf(GameObject& object, Animated property);
    void Enter(size_t state, float fadeSeconds, float normalizedTime);
    void TakeTransition();
    void RaiseEvents(double from, double to);
    void Pose();

    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::map<std::string, float, std::less<>> parameters;

    std::vector<Channel> channels;
    size_t current = 0;
    /// Counts the changes of state, so that one made by an event is noticed. Disabling makes one too.
    uint32_t entries = 0;
    double time = 0;
    float length = 0;
    float fadeLength = 0;
    float fadeTime = 0;
    bool justEntered = false;
};

}  // namespace engine
