/*
 * Runs a clock that starts from one network time and adds the seconds since then, plus a stored
 * offset in hours. CurrentTime means something once InitializeTime has run.
 */
#include "game/rewards/timed/ZTTimeManager.h"

#include "game/core/storage/StoredInt.h"
#include "game/rewards/clock/NtpDateTime.h"

namespace tarnline {
namespace {

constexpr StoredInt offsetHours{"timeoffsetDbgKeyqzv"};

}  // namespace

CONTENT_TYPE(ZTTimeManager);

int ZTTimeManager::TimeOffsetHour() {
    return offsetHours.Get();
}

void ZTTimeManager::AddTime(int hours) {
    offsetHours.Add(hours);
    Log::Info(fmt::format("Add Time(hours) > {}", hours));
}

void ZTTimeManager::Awake() {
    if (!instance) instance = this;
}

Routine ZTTimeManager::FollowNetworkClock() {
    co_await WaitUntil([] { return NtpDateTime::Instance()->DateSynchronized(); });
    InitializeTime(NtpDateTime::Instance()->Now());
}

void ZTTimeManager::InitializeTime(DateTime time) {
    serverTime = time;
    initializeTime = static_cast<float>(Time::RealSinceStart());
    timeInitialized = true;
    // Raised last, because a listener may ask for CurrentTime at once.
    OnTimeInitialized();
}

DateTime ZTTimeManager::CurrentTime() const {
    const float elapsed = static_cast<float>(Time::RealSinceStart()) - initializeTime;
    // A network time of 10:00 taken 90 seconds ago, with an offset of 2, gives 12:01:30.
    return serverTime.AddSeconds(elapsed).AddHours(TimeOffsetHour());
}

}  // namespace tarnline
