#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// `GEM` is gold.
enum class DailyRewardType { CASH, GEM, TICKET, NOS };

/// One kind of reward.
class DailyReward : public Asset {
public:
    void Describe(Fields& fields) override;

    DailyRewardType rewardType = DailyRewardType::CASH;
    /// Kept for content; a day's own entry gives the amount.
    int rewardID = 0;
    double quantity = 0;
    Handle<Sprite> rewardSprite;
};

struct DailyRewardWQuantity {
    void Describe(Fields& fields);

    /// Cash goes by the highest main league that the player has reached, in every league: it is paid in the main money,
    /// unlike the shop's cash gifts, which follow an event league while one is current.
    double Amount() const;
    std::string AmountText() const;

    Handle<DailyReward> reward;
    /// For all but cash.
    double quantity = 0;
    float cashMultiplier = 1;
};

struct DayReward {
    void Describe(Fields& fields);

    /// The number on its cell.
    int day = 0;
    std::vector<DailyRewardWQuantity> dailyReward;
    // Each is sent with the claim, unless it is empty.
    std::string adjustToken;
    std::string adjustEventName;
};

/// The calendar.
class DailyRewardsSystem : public Asset {
public:
    /// Empty when the file is missing.
    static Handle<DailyRewardsSystem> Instance() {
        return Resources::TryLoad<DailyRewardsSystem>("DailyRewardsSystem");
    }

    void Describe(Fields& fields) override {
        fields("secondsPerDay", secondsPerDay)("secondsTillNextDay", secondsTillNextDay)("dayRewards", dayRewards);
    }

    /// Only reported. Days turn at midnight, whatever it says.
    float secondsPerDay = 86400;
    /// Kept for content; the clock gives the time till midnight.
    float secondsTillNextDay = 0;
    std::vector<DayReward> dayRewards;
};

}  // namespace tarnline
