/*
 * Gives the wait that follows an item's claim: a fixed span, or what was left of the claim's day.
 */
#include "game/rewards/timed/TimeDataSettings.h"

#include "game/rewards/timed/TimePrefSaver.h"

namespace tarnline {

CONTENT_TYPE(TimeDataSettings);

TimeSpan TimeDataSettings::GetRenewTime(const std::string& key) const {
    const auto entry = std::ranges::find(timeInitialData, key, &ZTRenewableTimeState::key);
    if (entry == timeInitialData.end()) {
        Log::Error("Key not found.. Please check TimeDataSettings. Key: " + key);
        return TimeSpan::Max();
    }
    if (!entry->dailyUtcRenew) return entry->RenewTime.Get();
    const DateTime claim = TimePrefSaver::instance->GetClaimTime(key);
    // A claim at 22:30 waits 1h30m, and one at exactly midnight waits a whole day.
    return claim.Date().AddDays(1) - claim;
}

}  // namespace tarnline
