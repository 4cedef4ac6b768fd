/*
 * Turns the mediation network's callbacks into the events of BrisqAdAdapterBase and keeps
 * full-screen adverts in stock. Initialize copies the unit ids, subscribes and starts the network;
 * once that is ready, OnSdkInitialized adds the remaining handlers and makes the first loads. From
 * then on a closed or undisplayable advert leads to the next load, and a failed load to a delayed
 * retry. Both Initialize and OnSdkInitialized can run again after a reconnection, so each guards
 * its subscriptions with a flag.
 */
#include "game/services/ads/BrisqAdMaxAdapter.h"

#include "engine/platform/Device.h"
#include "game/core/storage/StoredInt.h"
#include "game/race/flow/DragCompletedCollider.h"
#include "game/services/ads/BrisqAdMaxSettings.h"
#include "game/services/analytics/AdjustAnalyticsManager.h"
#include "game/services/analytics/QuarrowAnalytics.h"
#include "game/services/developer/DebugConsole.h"
#include "game/services/outside/Attribution.h"
#include "game/services/outside/Mediation.h"

namespace tarnline {
namespace {

constexpr StoredInt mediationDebugger{"IsMaxMediationDebuggerEnabled"};
constexpr int mostDoublings = 6;

/// A handler that only writes a line.
auto Logs(const char* line, LogLevel level = LogLevel::Info) {
    // The handler keeps the pointer and not a copy of the text, so the line must live as long as
    // the subscription, as a string literal does.
    return [=] { Log::Write({level, line, {}}); };
}

}  // namespace

/// Opens the network's debugger as soon as the network is ready. No scene of the game has one.
class MaxMedDebugger : public Component {
    void Awake() override {
        Mediation::Get().OnInitialized.Add(this, [] { Mediation::Get().ShowDebugger(); });
    }
};

CONTENT_TYPE(BrisqAdMaxAdapter);
CONTENT_TYPE(BrisqAdMaxSettings);
CONTENT_TYPE(MaxMedDebugger);

void BrisqAdMaxAdapter::Initialize() {
    // The unit ids have to be in place before the network starts, because the loads made in
    // OnSdkInitialized use them.
    const BrisqAdMaxSettings& settings = *BrisqAdMaxSettings::Instance();
    sdkKey = settings.SDKKey;
    interstitialAdUnitID = settings.interstitialAdUnitIdAndroid;
    rewardedAdUnitID = settings.rewardedAdUnitIdAndroid;
    bannerAdUnitID = settings.bannerAdUnitIdAndroid;

    Mediation& network = Mediation::Get();
    // The controller calls Initialize again after an outage. Without this check the revenue
    // handler would be added a second time and report each paid impression twice.
    if (!initCompleted) {
        network.OnInitialized.Add(this, &BrisqAdMaxAdapter::OnSdkInitialized);
        network.Interstitials().OnRevenuePaid.Add(this, &BrisqAdMaxAdapter::OnAdRevenuePaidEvent);
        network.Rewarded().OnRevenuePaid.Add(this, &BrisqAdMaxAdapter::OnAdRevenuePaidEvent);
        network.Banner().OnRevenuePaid.Add(this, &BrisqAdMaxAdapter::OnAdRevenuePaidEvent);
    }
    network.SetSdkKey(sdkKey);
    network.SetUserId(Device::Info().uniqueId);
    network.Initialize();
    Attribution::Get().AddSessionCallbackParameter(sdkKey, Device::Info().uniqueId);
    initCompleted = true;
}

void BrisqAdMaxAdapter::OnSdkInitialized() {
    // The exchange yields the old value, so only the first ready report gets in here. With a
    // second set of handlers, one closed interstitial would raise InterstitialClosed twice.
    if (!std::exchange(wasReadyBefore, true)) {
        HearInterstitials();
        HearRewarded();
        HearBanner();
        DebugConsole::Instance().AddOption("Toggle Mediation Debugger", this,
                                           &BrisqAdMaxAdapter::ToggleMediationDebugger);
    }
    // Loads are started on every ready report, including those after a reconnection.
    LoadInterstitial();
    LoadRewardedAd();
    LoadBanner();
    Mediation::Get().Banner().SetBackgroundColor(Color::black);
    if (IsMediationDebuggerEnabled()) Mediation::Get().ShowDebugger();
}

void BrisqAdMaxAdapter::HearInterstitials() {
    FullScreenAds& adverts = Mediation::Get().Interstitials();
    adverts.OnLoaded.Add(this, [this] {
        // A successful load ends the run of failures, so the next failure waits 2 seconds again.
        retryAttemptInterstitial = 0;
        InterstitialLoaded();
    });
    adverts.OnLoadFailed.Add(this, [this](const std::string& message) {
        Log::Error("INTERSTITIAL -> OnInterstitialLoadFailed on Max" + message);
        RetryLater(&BrisqAdMaxAdapter::LoadInterstitial, retryAttemptInterstitial);
    });
    adverts.OnClicked.Add(this, Logs("INTERSTITIAL -> OnInterstitialClickedEvent"));
    adverts.OnHidden.Add(this, [this] {
        InterstitialClosed();
        LoadInterstitial();
    });
    // A display failure has to raise InterstitialClosed too. The controller has stopped game time
    // and queued its callbacks by then, and it releases both only on that event.
    adverts.OnDisplayFailed.Add(this, [this](const std::string& message) {
        Log::Error("INTERSTITIAL -> OnInterstitialShowFailedEvent on MAX" + message);
        DragCompletedCollider::InterstitialClosed();
        LoadInterstitial();
        InterstitialClosed();
    });
}

void BrisqAdMaxAdapter::HearRewarded() {
    FullScreenAds& adverts = Mediation::Get().Rewarded();
    // No event goes to the controller here; it asks RewardedStatus when it wants to show an
    // advert.
    adverts.OnLoaded.Add(this, [this] { retryAttemptRewarded = 0; });
    adverts.OnLoadFailed.Add(this, [this] { RetryLater(&BrisqAdMaxAdapter::LoadRewardedAd, retryAttemptRewarded); });
    adverts.OnDisplayed.Add(this, Logs("REWARDED -> Rewarded Displayed Event"));
    adverts.OnClicked.Add(this, Logs("REWARDED -> Rewarded Clicked Event"));
    // This one only logs. The handler that reports the revenue was added to the same event in
    // Initialize.
    adverts.OnRevenuePaid.Add(this, Logs("REWARDED -> Rewarded Revenue Paid Event", LogLevel::Error));
    adverts.OnHidden.Add(this, [this] {
        Log::Info("REWARDED -> Rewarded Hidden Event");
        RewardedClosed();
        LoadRewardedAd();
    });
    // Closing without a RewardedSucceed makes the controller skip the reward and run only the
    // callbacks meant for the close.
    adverts.OnDisplayFailed.Add(this, [this] {
        Log::Error("REWARDED -> Rewarded Display Failed Event");
        RewardedClosed();
        LoadRewardedAd();
    });
    // Passes on that the reward was earned. The controller pays it out at RewardedClosed, so this
    // event has to come first.
    adverts.OnReceivedReward.Add(this, [this] {
        Log::Error("REWARDED -> Rewarded Received Event");
        RewardedSucceed();
    });
}

void BrisqAdMaxAdapter::HearBanner() {
    BannerAds& banner = Mediation::Get().Banner();
    // The controller answers BannerLoaded by showing the banner.
    banner.OnLoaded.Add(this, [this] {
        Log::Info("BANNER => Banner Loaded Event");
        BannerLoaded();
    });
    // A failed banner load leaves only a log line; RetryLater serves the two full-screen kinds.
    banner.OnLoadFailed.Add(this, Logs("BANNER => Banner Load Fail Event"));
    banner.OnClicked.Add(this, Logs("BANNER => Banner Ad Click Event"));
    banner.OnRevenuePaid.Add(this, Logs("BANNER => Banner Revenue Paid Event"));
    banner.OnExpanded.Add(this, Logs("BANNER => Banner Expanded Event"));
    banner.OnCollapsed.Add(this, Logs("BANNER => Banner Collapsed Event"));
}

float BrisqAdMaxAdapter::RetryDelay(int failuresInARow) {
    // One failure gives 1 << 1, or 2 seconds, three give 8, and six or more give 64. The clamp
    // also keeps the shift within the width of an int however long the failures go on.
    return static_cast<float>(1 << std::clamp(failuresInARow, 0, mostDoublings));
}

void BrisqAdMaxAdapter::RetryLater(void (BrisqAdMaxAdapter::*load)(), int& failuresInARow) {
    // A reconnection starts a load of its own, and each would otherwise keep its own chain of retries.
    CancelInvoke(load);
    // The counter is raised before it is used, so the first failure passes 1 and waits 2 seconds.
    // It belongs to the caller's kind of advert and is set back to 0 by that kind's OnLoaded
    // handler.
    Invoke(load, RetryDelay(++failuresInARow));
}

// Shared by interstitial, rewarded and banner adverts. One paid impression goes out through four
// analytics calls, so this must be subscribed just once for each kind.
void BrisqAdMaxAdapter::OnAdRevenuePaidEvent(const std::string& unit, const AdImpression& impression) {
    Log::Info("a");
    AdjustAnalyticsManager::instance->S2SAdRevenueEvent(impression);
    QuarrowAnalytics::CreateAdjustAdRevenueEvent("applovin_max_sdk", impression.Revenue, impression.NetworkName, unit,
                                                 impression.Placement);
    QuarrowAnalytics::CreateFirebaseAdRevenueEvent(QuarrowAnalytics::adPlatformName, impression.NetworkName,
                                                   impression.AdUnitIdentifier, impression.AdFormat,
                                                   impression.Revenue);
    QuarrowAnalytics::CreateCustomAdImpressionEvent(impression);
}

bool BrisqAdMaxAdapter::IsMediationDebuggerEnabled() {
    return mediationDebugger.Get() == 1;
}

void BrisqAdMaxAdapter::ToggleMediationDebugger() {
    // The flipped value is stored as 1 or 0. It shows its effect on the next start, when
    // OnSdkInitialized reads it.
    mediationDebugger.Set(!IsMediationDebuggerEnabled());
    Device::Quit();
}

void BrisqAdMaxAdapter::LoadInterstitial() {
    Mediation::Get().Interstitials().Load(interstitialAdUnitID);
}

void BrisqAdMaxAdapter::ShowInterstitial() {
    Mediation::Get().Interstitials().Show(interstitialAdUnitID);
}

bool BrisqAdMaxAdapter::InterstitialStatus() const {
    return Mediation::Get().Interstitials().IsReady(interstitialAdUnitID);
}

// The base class has no call for this, so the controller cannot ask for a rewarded advert to be
// loaded. The adapter has to do it itself, at each ready report, after each close and on retries.
void BrisqAdMaxAdapter::LoadRewardedAd() {
    Mediation::Get().Rewarded().Load(rewardedAdUnitID);
}

void BrisqAdMaxAdapter::ShowRewarded() {
    Log::Error("reached to show rewarded on IS");
    Mediation::Get().Rewarded().Show(rewardedAdUnitID);
}

bool BrisqAdMaxAdapter::RewardedStatus() const {
    return Mediation::Get().Rewarded().IsReady(rewardedAdUnitID);
}

void BrisqAdMaxAdapter::LoadBanner() {
    Mediation::Get().Banner().Create(bannerAdUnitID);
}

void BrisqAdMaxAdapter::ShowBanner() {
    Log::Info("BANNER => Banner Show Event");
    Mediation::Get().Banner().Show();
}

void BrisqAdMaxAdapter::HideBanner() {
    Mediation::Get().Banner().Hide();
}

}  // namespace tarnline
