/*
 * Takes requests for adverts, queues their callbacks, stops game time and passes the request to
 * the adapter. The adapter's close events then empty the queues, restart the cooldown and run the
 * callbacks. A reward is only noted when it is earned and is paid out at the close that follows.
 * Entries in a close queue also mean that an advert is up, which decides whether time may run
 * again. Awake finds the adapter, so it has to come before Initialize.
 */
#include "game/services/ads/BrisqAdController.h"

#include "engine/platform/Network.h"
#include "game/core/storage/StoredInt.h"
#include "game/services/ads/BrisqAdAdapterBase.h"
#include "game/services/analytics/AdjustAnalyticsManager.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace tarnline {
namespace {

// Stays 1 until StartInterstitialCooldown first writes 0.
constexpr StoredInt firstSession{"firstkeyZTAC", 1};
constexpr StoredInt interstitialCount{"Analytics_InterstitialCount"};
constexpr StoredInt totalRewardedCount{"TRCKQVNSS"};

constexpr int interstitialsForRewards = 3;
constexpr float firstConnectionCheck = 1;
constexpr float connectionCheckInterval = 3;

/// By value: a callback may ask for the next advert, whose own callbacks must wait for that one.
void RunAll(std::vector<AdCallback> callbacks) {
    // One that fails must not leave the game standing still.
    for (const AdCallback& callback : callbacks) engine::Guarded(nullptr, "an advert's callback", callback);
}

// The count is stored before the event is created, because the event lists AdCount among the
// standing values it carries.
void CreateAdCountEvent(std::string_view eventName, int count) {
    using enum DataTypes;
    AnalyticsDataContainer::ValueChanged(AdCount, std::to_string(count));
    AnalyticsManager::Instance->CreateByteBrewCustomEvent(
        eventName, AnalyticsManager::WithStanding(AdType, {AdCount, OfferItemID, TotalRaceID}));
}

}  // namespace

CONTENT_TYPE(BrisqAdController);

void BrisqAdController::Describe(Fields& fields) {
    fields("IsTimeBasedAdEnabled", IsTimeBasedAdEnabled)("AdjustEventDictionary", AdjustEventDictionary);
}

void BrisqAdController::Awake() {
    // A second controller removes itself before it touches Instance, so the first one stays in
    // charge across scenes.
    if (Instance) return Destroy(gameObject);
    Instance = this;
    gameObject->SurviveSceneChanges();
    adapter = GetComponent<BrisqAdAdapterBase>();
}

void BrisqAdController::Initialize() {
    adapter->Initialize();
    StartInterstitialCooldown();
    InvokeRepeating(&BrisqAdController::CheckConnection, firstConnectionCheck, connectionCheckInterval);

    // Subscribing after adapter->Initialize() misses nothing, since an adapter raises no event
    // from inside a call.
    adapter->InterstitialLoaded.Add(this, [this] { InterstitialLoaded(); });
    adapter->InterstitialClosed.Add(this, &BrisqAdController::InterstitialClosedInvoker);
    adapter->RewardedClosed.Add(this, &BrisqAdController::RewardedClosedInvoker);
    adapter->RewardedSucceed.Add(this, &BrisqAdController::RewardedSucceedInvoker);
    adapter->BannerLoaded.Add(this, &BrisqAdController::BannerLoadedInvoker);
}

bool BrisqAdController::IsSDKInited() const {
    return adapter->initCompleted;
}

void BrisqAdController::CheckConnection() {
    if (!Network::IsReachable()) {
        // Remembers the outage until a later check finds the network again. Checks that read
        // offline, offline, online, online initialize the adapter once, at the third. An outage
        // that begins and ends between two checks goes unnoticed.
        isReconnecting = true;
    } else if (std::exchange(isReconnecting, false)) {
        adapter->Initialize();
    }
}

bool BrisqAdController::IsFirstSession() {
    return firstSession.Get() == 1;
}

int BrisqAdController::InterstitialCount() {
    return interstitialCount.Get();
}

int BrisqAdController::TotalRewardedCount() {
    return totalRewardedCount.Get();
}

void BrisqAdController::StartInterstitialCooldown() {
    // The length must be chosen before the next line clears the first-session mark: 90 s for the
    // first cooldown, 50 s from then on.
    const int seconds = IsFirstSession() ? firstSessionTime : normalSessionTime;
    firstSession.Set(0);
    isInterstitialOnCooldown = true;
    // A routine left running would clear the flag too early: restarted 30 s into a 50 s cooldown,
    // the new one would end after 20 s.
    interstitialCoolDown.Stop();
    interstitialCoolDown = StartCoroutine(InterstitialCoolDown(seconds));
}

Routine BrisqAdController::InterstitialCoolDown(int seconds) {
    // This wait counts game time, so it stands still while an advert holds the time scale at 0.
    co_await Seconds(seconds);
    isInterstitialOnCooldown = false;
}

void BrisqAdController::LoadInterstitial() {
    if (!adapter->InterstitialStatus()) adapter->LoadInterstitial();
}

void BrisqAdController::ShowInterstitial(AdCallback action, AdCallback eventAction) {
    ShowInterstitialIf(!isInterstitialOnCooldown, std::move(action), std::move(eventAction));
}

void BrisqAdController::ShowInterstitialOverrideCooldown(AdCallback action, AdCallback eventAction) {
    ShowInterstitialIf(true, std::move(action), std::move(eventAction));
}

void BrisqAdController::ShowInterstitialIf(bool allowed, AdCallback action, AdCallback eventAction) {
    if (!allowed || !adapter->InterstitialStatus()) {
        // With no advert, eventAction is dropped and action runs now. That action may itself show
        // an advert, so the time scale is restored only if nothing is waiting for a close.
        action();
        return ResumeUnlessCovered();
    }
    Time::SetScale(0);
    // Both callbacks are queued even when empty, because ResumeUnlessCovered takes a queue with
    // entries as the sign of an advert on screen.
    InterstitialClosed.push_back(std::move(action));
    InterstitialClosed.push_back(std::move(eventAction));
    adapter->ShowInterstitial();
    StartInterstitialCooldown();
}

void BrisqAdController::InterstitialClosedInvoker() {
    // The cooldown begins anew at the close, unless SetInterstitialCooldownStatus has ended it in
    // the meantime.
    if (isInterstitialOnCooldown) StartInterstitialCooldown();
    // The queue is emptied and time resumed before the callbacks run. If one of them shows another
    // advert, its entries and its time scale of 0 then stay in place.
    std::vector<AdCallback> callbacks = std::exchange(InterstitialClosed, {});
    ResumeUnlessCovered();
    RunAll(std::move(callbacks));
    LoadInterstitial();
    interstitialCount.Add(1);
    CreateAdCountEvent("intStatus", InterstitialCount());
}

bool BrisqAdController::GetRewardedStatus() const {
    return adapter->RewardedStatus();
}

void BrisqAdController::ShowRewarded(AdCallback setReward, AdCallback failAction, AdCallback notAvailable) {
    if (!GetRewardedStatus()) return notAvailable();
    RewardedSucceed.push_back(std::move(setReward));
    RewardedClosed.push_back(std::move(failAction));
    adapter->ShowRewarded();
    Time::SetScale(0);
}

void BrisqAdController::ShowRewardedFirst3IsInterstitial(AdCallback action, AdCallback eventAction,
                                                         AdCallback notAvailable) {
    // The counter goes up whether or not an interstitial was ready. Calls that find 0, 1 or 2 take
    // the interstitial path, where notAvailable is not used and action runs at once if nothing can
    // be shown. The fourth call finds 3 and goes to ShowRewarded.
    if (RWasIntCount >= interstitialsForRewards) {
        return ShowRewarded(std::move(action), std::move(eventAction), std::move(notAvailable));
    }
    ShowInterstitialOverrideCooldown(std::move(action), std::move(eventAction));
    ++RWasIntCount;
}

void BrisqAdController::RewardedSucceedInvoker() {
    Log::Info("rewarded ad watched successfully");
    // Only a note for RewardedClosedInvoker; the reward callbacks stay queued until the advert
    // closes.
    rewardedClosedWithSucceed = true;
    Time::SetScale(1);
    AdjustAnalyticsManager::instance->RewardedAllCount();
    CreateAdCountEvent("rwStatus", RewardedCount);
    totalRewardedCount.Add(1);
    // Read after the increment, so the total includes this advert.
    ReportMilestone(TotalRewardedCount());
}

void BrisqAdController::ReportMilestone(int totalRewarded) {
    // The tenth advert looks for "rw_c10"; a total without an entry sends nothing.
    const auto milestone = AdjustEventDictionary.find(fmt::format("rw_c{}", totalRewarded));
    if (milestone == AdjustEventDictionary.end()) return;
    AdjustAnalyticsManager::instance->SendEvent(milestone->second);
    AdjustAnalyticsManager::instance->SendGADesignEvent(milestone->first);
}

void BrisqAdController::RewardedClosedInvoker() {
    // Both queues are taken before any callback runs, so that a callback asking for another
    // rewarded advert queues for that one.
    std::vector<AdCallback> rewards = std::exchange(RewardedSucceed, {});
    std::vector<AdCallback> closers = std::exchange(RewardedClosed, {});
    StartInterstitialCooldown();
    // Reading the flag also resets it, so the next advert starts as not earned. If this one was
    // not earned, its rewards are discarded with the local list.
    if (std::exchange(rewardedClosedWithSucceed, false)) {
        ++RewardedCount;
        RunAll(std::move(rewards));
    }
    RunAll(std::move(closers));
    ResumeUnlessCovered();
}

void BrisqAdController::ResumeUnlessCovered() {
    // A callback may have put up a new advert of either kind, and time must then stay stopped.
    if (InterstitialClosed.empty() && RewardedClosed.empty()) Time::SetScale(1);
}

void BrisqAdController::LoadBanner() {
    // Once a banner has loaded, bannerStatus stays true and further calls do nothing.
    if (!bannerStatus) adapter->LoadBanner();
}

void BrisqAdController::BannerLoadedInvoker() {
    // Set before the event is raised, because ShowBanner listens to BannerLoaded and returns early
    // without it.
    bannerStatus = true;
    BannerLoaded();
}

void BrisqAdController::ShowBanner() {
    if (!bannerStatus || !adapter) return;
    adapter->ShowBanner();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->BannerEvent();
}

void BrisqAdController::HideBanner() {
    adapter->HideBanner();
}

}  // namespace tarnline
