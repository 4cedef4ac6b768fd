#pragma once

#include "game/Prelude.h"
#include "game/services/ads/AdCallback.h"

namespace tarnline {

class BrisqAdAdapterBase;

/// The only way in which the game shows adverts. Game time stands still while one covers the screen.
/// For a button whose kind of advert depends on the A/B group, see `RewardedPlacement.h`.
class BrisqAdController : public Component {
public:
    static inline Handle<BrisqAdController> Instance;

    void Describe(Fields& fields) override;

    void Initialize();
    bool IsSDKInited() const;

    /// `action` runs when the advert closes, or at once if none is ready or the cooldown is on. `eventAction` runs
    /// after it, and only if there was an advert.
    void ShowInterstitial(AdCallback action = {}, AdCallback eventAction = {});
    void ShowInterstitialOverrideCooldown(AdCallback action = {}, AdCallback eventAction = {});

    /// At the close, `setReward` runs if the advert was watched to its end, and then `failAction` in either case.
    /// With no advert ready, only `notAvailable` runs, at once.
    void ShowRewarded(AdCallback setReward, AdCallback failAction = {}, AdCallback notAvailable = {});
    /// The first three calls of a run are `ShowInterstitialOverrideCooldown`, the later ones `ShowRewarded`.
    void ShowRewardedFirst3IsInterstitial(AdCallback action, AdCallback eventAction = {}, AdCallback notAvailable = {});
    /// A rewarded advert is ready.
    bool GetRewardedStatus() const;

    void LoadInterstitial();
    void StartInterstitialCooldown();
    /// Ends the cooldown.
    void SetInterstitialCooldownStatus() { isInterstitialOnCooldown = false; }

    void LoadBanner();
    void ShowBanner();
    void HideBanner();

    /// No cooldown has run since the installation.
    static bool IsFirstSession();
    // Since the installation.
    static int InterstitialCount();
    static int TotalRewardedCount();

    Event<> InterstitialLoaded;
    Event<> BannerLoaded;

    // The cooldown in seconds of game time: the very first one, and all others.
    int firstSessionTime = 90;
    int normalSessionTime = 50;
    bool IsTimeBasedAdEnabled = false;
    // In this run.
    int RewardedCount = 0;
    int RWasIntCount = 0;

private:
    void Awake() override;
    void OnEnable() override { Listen(BannerLoaded, &BrisqAdController::ShowBanner); }

    void ShowInterstitialIf(bool allowed, AdCallback action, AdCallback eventAction);
    Routine InterstitialCoolDown(int seconds);
    /// A callback may have asked for another advert.
    void ResumeUnlessCovered();
    void CheckConnection();

    void InterstitialClosedInvoker();
    void RewardedSucceedInvoker();
    void RewardedClosedInvoker();
    void BannerLoadedInvoker();
    void ReportMilestone(int totalRewarded);

    /// The attribution tokens of the milestones, by name: "rw_c" and a lifetime count of rewarded adverts.
    std::map<std::string, std::string> AdjustEventDictionary;

    Handle<BrisqAdAdapterBase> adapter;
    RoutineHandle interstitialCoolDown;
    // What waits for the advert that is up. Every request leaves an entry, if only an empty one.
    std::vector<AdCallback> InterstitialClosed;
    std::vector<AdCallback> RewardedSucceed;
    std::vector<AdCallback> RewardedClosed;
    bool isInterstitialOnCooldown = false;
    bool rewardedClosedWithSucceed = false;
    bool bannerStatus = false;
    bool isReconnecting = false;
};

}  // namespace tarnline
