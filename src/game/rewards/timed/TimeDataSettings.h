#pragma once

#include "game/rewards/timed/TimeStates.h"

namespace tarnline {

/// How one item renews.
struct ZTRenewableTimeState {
    void Describe(Fields& fields) {
        fields("key", key)("RenewTime", RenewTime)("dynamicRenewTime", dynamicRenewTime)("dailyUtcRenew",
                                                                                         dailyUtcRenew);
    }

    std::string key;
    ZTTimeSpan RenewTime;
    /// Kept for content; renewal does not read it.
    bool dynamicRenewTime = false;
    /// At the first midnight after the claim, in place of `RenewTime`.
    bool dailyUtcRenew = false;
};

/// The cooldowns of all renewable items.
class TimeDataSettings : public UniqueAsset<TimeDataSettings> {
public:
    static constexpr std::string_view resourcePath = "Time Data Settings";

    void Describe(Fields& fields) override {
        fields("timeInitialData", timeInitialData)("UtcResetSystem", UtcResetSystem);
    }

    /// From the item's last claim. An unknown item never renews.
    TimeSpan GetRenewTime(const std::string& key) const;

    std::vector<ZTRenewableTimeState> timeInitialData;
    /// Kept for content: each item says for itself whether it renews at midnight.
    bool UtcResetSystem = true;
};

}  // namespace tarnline
