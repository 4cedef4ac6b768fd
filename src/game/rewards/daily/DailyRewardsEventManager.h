#pragma once

#include "engine/platform/DateTime.h"
#include "game/core/storage/StoredInt.h"
#include "game/rewards/daily/DailyRewardsSystem.h"

namespace tarnline {

/// "59s", "1m 1s", "1h 2m", and "80h 7m" for a span beyond a day.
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

    /// The outcome of a claim, for the log: the status then, and what it gave. Nothing fills one at present.
    struct ClaimResult : GetStatusResult {
        DayReward rewardsGranted;
    };

    // The last claim in parts, for when its text cannot be read.
    static constexpr StoredInt Year{"DLLCKQVNYr", 1900};
    static constexpr StoredInt Month{"DLLCKQVNMon", 1};
    static constexpr StoredInt Day{"DLLCKQVNDay", 1};
    static constexpr StoredInt Hour{"DLLCKQVNHr"};
    static constexpr StoredInt Minute{"DLLCKQVNMn"};
    static constexpr StoredInt Second{"DLLCKQVNSc"};

    // Stored values.
    static int DaysClaimed();
    static void SetDaysClaimed(int days);
    /// The first visit has happened.
    static bool FirstVisit();
    static void SetFirstVisit(bool visited);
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
    /// A claim is made by day, through `OnClaim`; these finish at once and change nothing.
    static Routine ClaimDailyReward() { co_return; }
    static Routine Demonstration_StartNextMonth() { co_return; }
    /// From 1.
    DayStatus GetDayStatus(int dayIndex) const;
    /// From 0.
    const DayReward& GetDailyRewards(int dayIndex) const {
        return m_Status.dailyRewards[static_cast<size_t>(dayIndex)];
    }

    const GetStatusResult& Status() const { return m_Status; }
    bool isEventReady() const { return m_Status.success; }
    bool firstVisit() const { return m_Status.firstVisit; }
    int daysClaimed() const { return m_Status.daysClaimed; }
    int daysRemaining() const { return m_Status.daysRemaining; }
    int totalCalendarDays() const { return m_Status.totalDays; }
    bool isStarted() const { return m_Status.isStarted; }
    bool isEnded() const { return m_Status.isEnded; }
    double secondsTillClaimable() const { return m_Status.secondsTillClaimable; }
    bool isClaimableNow() const { return isEventReady() && m_Status.secondsTillClaimable <= 0 && !isEnded(); }
    double secondsTillNextDay() const { return m_Status.secondsTillNextDay; }
    float secondsPerDay() const { return m_Status.secondsPerDay; }

    /// Until the next day opens.
    std::string remainingTime;
    // Nothing sets or reads these.
    DayReward rewardsGranted;
    float lastUpdateTime = 0;

private:
    GetStatusResult m_Status;
};

}  // namespace tarnline
