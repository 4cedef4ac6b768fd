/*
 * Walks the interstitial cooldown through three tiers, driven by one coroutine. `Initialize` turns
 * the component off when time-based adverts are disabled, and otherwise starts the routine. Each
 * tier writes its cooldown to `BrisqAdController` and then raises `OnIntervalTimeUpdate`, so
 * listeners run after the new values are in place.
 */
#include "game/services/ads/TimeBasedAdHelper.h"

#include "game/services/ads/BrisqAdController.h"

namespace tarnline {
namespace {

// The cooldown ends this many seconds before the interval does.
constexpr int firstSessionLead = 4;
constexpr int lead = 3;

}  // namespace

CONTENT_TYPE(TimeBasedAdHelper);

void TimeBasedAdHelper::Describe(Fields& fields) {
    fields("from0To5MinutesInterval", from0To5MinutesInterval)("from5To10MinutesInterval", from5To10MinutesInterval);
    fields("from10ToInfinityMinutesInterval", from10ToInfinityMinutesInterval);
    fields("firstSessionInterval", firstSessionInterval)("tierInterval", tierInterval);
}

void TimeBasedAdHelper::Awake() {
    if (Instance) return Destroy(Handle<Component>(this));
    Instance = this;
}

void TimeBasedAdHelper::Initialize() {
    if (!BrisqAdController::Instance->IsTimeBasedAdEnabled) return SetEnabled(false);
    FirstSessionInterval = firstSessionInterval;
    StartRoutine();
}

// A running routine is left alone, so a second call does not go back to the first tier.
void TimeBasedAdHelper::StartRoutine() {
    if (!tiers.IsRunning()) tiers = StartCoroutine(TimeBasedIntervalCalculator());
}

Routine TimeBasedAdHelper::TimeBasedIntervalCalculator() {
    BrisqAdController::Instance->firstSessionTime = firstSessionInterval - firstSessionLead;
    ApplyInterval(from0To5MinutesInterval);
    // Comes after both session times are written, so the cooldown does not start on old ones.
    BrisqAdController::Instance->StartInterstitialCooldown();
    OnIntervalTimeUpdate(CurrentIntervalTime);

    // The tiers change on `tierInterval`, not on the minutes in the names: 300 changes them after
    // 300 and 600 seconds. The last one then stays.
    for (const int interval : std::array{from5To10MinutesInterval, from10ToInfinityMinutesInterval}) {
        co_await Seconds(tierInterval);
        ApplyInterval(interval);
        OnIntervalTimeUpdate(interval);
    }
}

void TimeBasedAdHelper::ApplyInterval(int interval) {
    BrisqAdController::Instance->normalSessionTime = interval - lead;
    CurrentIntervalTime = interval;
}

}  // namespace tarnline
