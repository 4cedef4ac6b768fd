/*
 * A pulse is asked for by the hub's event or by a direct call, and ends in `Buzz`, which looks up
 * its strength and length in the content's table. The typed triggers ask `isEnabled` first and
 * `motorOn` after it. A continuous haptic asks `isEnabled` just once, when it starts, and
 * `motorOn` before each pulse.
 */
#include "game/presentation/sound/HapticManager.h"

#include "engine/platform/Device.h"
#include "game/core/events/EventManager.h"
#include "game/core/storage/StoredInt.h"

namespace tarnline {
namespace {

constexpr StoredInt hapticEnabled{"HapticKey", 1};

}  // namespace

CONTENT_TYPE(HapticManager);

int HapticManager::HapticEnabled() {
    return hapticEnabled.Get();
}

void HapticManager::SetHapticEnabled(int value) {
    hapticEnabled.Set(value);
}

void HapticManager::Describe(Fields& fields) {
    fields("hapticPlatform", hapticPlatform)("isEnabled", isEnabled)("pulses", pulses);
}

void HapticManager::OnEnable() {
    Listen(EventManager::OnHapticPulse, &HapticManager::TriggerHaptic);
}

// The hub reaches these four types alone. Any other type is dropped here, even if `pulses` has a
// row for it.
void HapticManager::TriggerHaptic(HapticType type) {
    if (hapticPlatform == Platform::IOS) return;
    switch (type) {
        case HapticType::Success: return TriggerSuccess();
        case HapticType::Light: return TriggerLightImpact();
        case HapticType::Medium: return TriggerMediumImpact();
        case HapticType::Heavy: return TriggerHeavyImpact();
        default: return;
    }
}

void HapticManager::TriggerDefault() {
    if (isEnabled) Buzz(HapticType::Default);
}

void HapticManager::Trigger(HapticType type) const {
    if (isEnabled) TriggerDevicePulse(type);
}

void HapticManager::TriggerDevicePulse(HapticType type) const {
    if (motorOn) Buzz(type);
}

// A type without a row in `pulses` makes no buzz. Of two rows for one type, the first counts.
void HapticManager::Buzz(HapticType type) const {
    const auto pulse = std::ranges::find(pulses, type, &Pulse::type);
    if (pulse != pulses.end()) Device::Vibrate(pulse->strength, pulse->seconds);
}

void HapticManager::PlayContinuousHaptic(HapticType type, float time) {
    if (isEnabled && !_coroutine.IsRunning()) _coroutine = StartCoroutine(Repeat(type, time));
}

Routine HapticManager::Repeat(HapticType type, float time) {
    // The pulse comes before the wait. The loop has no end of its own, so it runs until the handle
    // is stopped.
    for (;;) {
        TriggerDevicePulse(type);
        co_await Seconds(time);
    }
}

}  // namespace tarnline
