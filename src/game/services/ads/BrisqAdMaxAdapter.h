#pragma once

#include "game/services/ads/BrisqAdAdapterBase.h"

namespace tarnline {

struct AdImpression;

/// Drives the mediation network: keeps an advert of each kind loaded, and reports what each showing has earned.
class BrisqAdMaxAdapter : public BrisqAdAdapterBase {
public:
    /// Seconds from a failed load to the next try: 2, 4, 8, and so on up to 64.
    static float RetryDelay(int failuresInARow);
    static bool IsMediationDebuggerEnabled();

    void Initialize() override;

    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool InterstitialStatus() const override;

    void LoadRewardedAd();
    void ShowRewarded() override;
    bool RewardedStatus() const override;

    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;

private:
    void OnSdkInitialized();
    void HearInterstitials();
    void HearRewarded();
    void HearBanner();
    void RetryLater(void (BrisqAdMaxAdapter::*load)(), int& failuresInARow);
    void OnAdRevenuePaidEvent(const std::string& unit, const AdImpression& impression);
    void ToggleMediationDebugger();

    std::string sdkKey;
    std::string interstitialAdUnitID;
    std::string rewardedAdUnitID;
    std::string bannerAdUnitID;
    int retryAttemptInterstitial = 0;
    int retryAttemptRewarded = 0;
    /// The network reports itself ready again after every reconnection.
    bool wasReadyBefore = false;
};

}  // namespace tarnline
