#pragma once

#include "game/Prelude.h"
#include "game/economy/upgrades/UpgradeTypes.h"
#include "game/rewards/RewardedType.h"
#include "game/services/analytics/RewardedAdType.h"

namespace tarnline {

struct AdImpression;
enum class GAProgressionStatus;

/// Sends the name events: short names with no parameters, for the funnel and, where a name has a token, for
/// attribution.
class AdjustAnalyticsManager : public Component {
public:
    static inline Handle<AdjustAnalyticsManager> instance;

    void Describe(Fields& fields) override;

    void ReadyToSend(const std::string& key, GAProgressionStatus status);

    void RewardedEvents(RewardedAdType adType, RewardedType type);
    static std::string GetRwUpgradePossix(RewardedType type);
    void DailyRewardedEvent() { SendName("rw_daily"); }
    void TimerFreeEvent() { SendName("timer_free"); }
    void TimerRewardedEvent() { SendName("rw_timer"); }
    void OfflineRewardedEvent() { SendName("rw_offline"); }
    void InterstitialEvents(bool inDragScene);
    void InterstitialAllCount() { SendName("int_all"); }
    void RewardedAllCount() { SendName("rw_all"); }
    void BannerEvents() { SendName("bnr_count"); }

    void LevelStartEvent(int levelID, bool loop);
    void LevelCompletedEvent(int levelID, bool loop);
    void UpgradeEvents(UpgradeTypes upgradeType);
    void PreviousLeagueButtonEvent() { SendName("previous_league_btn"); }
    void LeagueFirstTimeOpen(std::string_view leagueName) { SendName(std::string(leagueName) + "_league"); }
    void TuningQuestsCompleted(int leagueID) { SendName("tuningLevel_" + std::to_string(leagueID)); }

    /// A design event, and nothing else.
    void SendGADesignEvent(std::string_view msg);
    /// An attribution event by its token, and nothing else.
    void SendEvent(std::string_view adjustKey);
    void PrintLog(const std::string& msg);

    /// Reports what an advert has earned straight to the attribution server, if `url` names one.
    void S2SAdRevenueEvent(const AdImpression& info);

private:
    void Awake() override;
    void SendName(const std::string& key);
    void SendLevelEvent(int levelID, bool loop, std::string_view stage, GAProgressionStatus status);
    Routine S2SAdRevenue(std::string networkName, double revenue);

    std::vector<int> trackedLevels;
    /// The server's address, up to and with "event?".
    std::string url;
    std::string event_token;
    std::string appToken;
};

}  // namespace tarnline
