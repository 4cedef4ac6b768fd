#pragma once

#include "game/core/util/Singleton.h"
#include "game/presentation/HapticType.h"

namespace tarnline {

enum class Platform { IOS, AND, BOTH };

/// Turns the game's requests for a pulse into buzzes of the phone.
class HapticManager : public Singleton<HapticManager> {
public:
    static int HapticEnabled();
    static void SetHapticEnabled(int value);

    void Describe(Fields& fields) override;

    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value) { isEnabled = value; }

    // Each does nothing unless `isEnabled`.
    virtual void TriggerDefault();
    virtual void TriggerVibrate() { Trigger(HapticType::Vibrate); }
    virtual void TriggerSelection() { Trigger(HapticType::Selection); }
    virtual void TriggerSuccess() { Trigger(HapticType::Success); }
    virtual void TriggerWarning() { Trigger(HapticType::Warning); }
    virtual void TriggerFailure() { Trigger(HapticType::Failure); }
    virtual void TriggerLightImpact() { Trigger(HapticType::Light); }
    virtual void TriggerMediumImpact() { Trigger(HapticType::Medium); }
    virtual void TriggerHeavyImpact() { Trigger(HapticType::Heavy); }
    /// A pulse every `time` seconds until `StopHaptic`. One that runs already goes on as it is.
    virtual void PlayContinuousHaptic(HapticType type, float time);
    virtual void StopHaptic() { _coroutine.Stop(); }

    /// Does not ask `isEnabled`.
    void TriggerDevicePulse(HapticType type) const;

    /// The player's switch.
    bool isEnabled = true;

private:
    struct Pulse {
        HapticType type = HapticType::Default;
        /// From 0 to 1.
        float strength = 0;
        float seconds = 0;

        void Describe(Fields& fields) { fields("type", type)("strength", strength)("seconds", seconds); }
    };

    void AwakeEx() override { motorOn = isEnabled; }
    void OnEnable() override;

    void TriggerHaptic(HapticType type);
    void Trigger(HapticType type) const;
    void Buzz(HapticType type) const;
    Routine Repeat(HapticType type, float time);

    /// Where the hub's pulses are acted on. Direct calls always are.
    Platform hapticPlatform = Platform::BOTH;
    std::vector<Pulse> pulses;
    /// Content that starts with haptics off keeps the motor off for the run.
    bool motorOn = true;
    RoutineHandle _coroutine;
};

}  // namespace tarnline
