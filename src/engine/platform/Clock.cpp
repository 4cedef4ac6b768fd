/*
 * Reads the device's wall clock, zone offset and time since boot through the C library.
 */
#include "engine/platform/Clock.h"

#include <ctime>

namespace engine {
namespace {

TimeSpan ReadClock(clockid_t clock) {
    constexpr int nanosecondsPerTick = 100;
    timespec now{};
    clock_gettime(clock, &now);
    // The division drops what is less than a tick: 250 nanoseconds become 2 ticks.
    return TimeSpan::FromTicks(now.tv_sec * TimeSpan::ticksPerSecond + now.tv_nsec / nanosecondsPerTick);
}

}  // namespace

DateTime SystemClock::Utc() const {
    return DateTime::UnixEpoch() + ReadClock(CLOCK_REALTIME);
}

TimeSpan SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

TimeSpan SystemClock::Uptime() const {
    // This clock runs on during suspend, which `CLOCK_MONOTONIC` does not on Linux.
    return ReadClock(CLOCK_BOOTTIME);
}

}  // namespace engine
