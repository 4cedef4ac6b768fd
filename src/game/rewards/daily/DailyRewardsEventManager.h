#pragma once

#include "engine/platform/DateTime.h"
#include "game/rewards/daily/DailyRewardsSystem.h"

namespace tarnline {

/// "59s", "1m 1s", "1h 2m".
std::string CountdownText(double seconds);

/// The calendar's rules. The next day opens at the first midnight after the last claim, by the network clock, and then
/// waits for as long as it takes: skipped days are neither lost nor made up.
class DailyRewardsEventManager : public Component {
public:
    enum class DayStatus {
        DayClaimed,
        /// The next day, before its time.
        DayClaimable,
        DayClaimableNow,
        DayUnclaimable,
    };

    struct GetStatusResult {
        std::string ToString() const;

        bool success = false;
        bool firstVisit = false;
        int daysClaimed = 0;
        int daysRemaining = 0;
        int totalDays = 0;
        bool isStarted = false;
        bool isEnded = false;
        double secondsTillClaimable = 0;
        double secondsTillNextDay = 0;
        float secondsPerDay = 0;
        std::span<const DayReward> dailyRewards;
    };

    // Stored values.
    static int DaysClaimed();
    static void SetDaysClaimed(int days);
    /// The first visit has happened.
    static bool FirstVisit();
    /// Or the first visit, which is why day 1 does not open at once.
    static DateTime LastClaimedTime();
    static void SetLastClaimedTime(DateTime time);

    /// Builds the status from the store. With no calendar, or an empty one, it logs an error and stays unready.
    void SetupStatus();
    /// Moves the countdowns on, and asks for the restart of a finished cycle once that is due.
    void UpdateRewardsStatus();
    void RefreshDailyRewardsEventStatus();
    void MarkFirstVisitComplete() { m_Status.firstVisit = false; }

    /// `day` counts from 1. Any but the one that is claimable now is ignored.
    void OnClaim(int day);
    /// From 1.
    DayStatus GetDayStatus(int dayIndex) const;
    /// From 0.
    const DayReward& GetDailyRewards(int dayIndex) const {
        return m_Status.dailyRewards[static_cast<size_t>(dayIndex)];
    }

    const GetStatusResult& Status() const { return m_Status; }
    bool isEventReady() const { return m_Status.success; }
    bool isEnded() const { return m_Status.isEnded; }
    bool isClaimableNow() const { return isEventReady() && m_Status.secondsTillClaimable <= 0 && !isEnded(); }
    int totalCalendarDays() const { return m_Status.totalDays; }

    /// Until the next day opens.
    std::string remainingTime;

private:
    GetStatusResult m_Status;
};

}  // namespace tarnline
