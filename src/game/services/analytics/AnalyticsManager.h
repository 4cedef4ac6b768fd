#pragma once

#include "game/Prelude.h"
#include "game/core/boot/Scenes.h"
#include "game/economy/upgrades/UpgradeTypes.h"
#include "game/rewards/RewardedType.h"
#include "game/services/analytics/DataTypes.h"
#include "game/services/analytics/EventParameters.h"
#include "game/services/analytics/RewardedAdType.h"

namespace tarnline {

/// What the game calls to report something.
class AnalyticsManager : public Component {
public:
    static inline Handle<AnalyticsManager> Instance;

    /// `first`, then the player's standing (league, level, upgrades, wallet and play time), then `more`.
    static std::vector<DataTypes> WithStanding(DataTypes first,
                                               std::initializer_list<DataTypes> more = {DataTypes::TotalRaceID});

    /// Sends the current values of those parameters, and the A/B group, to every analytics service.
    void CreateByteBrewCustomEvent(std::string_view eventName, std::vector<DataTypes> parametersList);
    void CreateByteBrewCustomEvent(std::string_view eventName, const EventParameters& parameters);
    /// The event "Interactions" for a pressed button, with the player's standing.
    void InteractionEvent(std::string_view buttonType);

    void StartLevel(int level);
    void FailLevel(int level);
    void LevelCompleted(int level);
    void LoopLevelStarted(int level);
    void LoopLevelCompleted(int level);
    void LeagueFirstTimeOpen(std::string_view leagueName);

    void RewardedEvent(RewardedAdType rewardedAd, RewardedType rewType);
    void InterstitialEvent(bool inDragScene);
    void TimerFreeEvent();
    void TimerRewardedEvent();
    void OfflineRewardedEvent();
    void BannerEvent();
    void UpgradeEvents(UpgradeTypes type);
    void PrevLeagueEvent();

    // No service wants these at present.
    void UpgradeEvent(std::string_view /*upgrade*/) {}
    void BonusScreenEvent() {}
    /// No phone of ours asks for tracking consent.
    void RequestTrackingPermission() {}

private:
    void Awake() override;
    void OnEnable() override;
    void PublishLevelID(Scenes loaded);
};

}  // namespace tarnline
