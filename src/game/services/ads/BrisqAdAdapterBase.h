#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// What `BrisqAdController` needs of an advert network. No event is raised from inside a call.
class BrisqAdAdapterBase : public Component {
public:
    /// May be called again, after the device has been offline.
    virtual void Initialize() = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool InterstitialStatus() const = 0;

    virtual void ShowRewarded() = 0;
    virtual bool RewardedStatus() const = 0;

    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    Event<> InterstitialLoaded;
    /// Also for one that could not be displayed.
    Event<> InterstitialClosed;
    /// Comes before the `RewardedClosed` of the same advert.
    Event<> RewardedSucceed;
    Event<> RewardedClosed;
    Event<> BannerLoaded;

    /// `Initialize` has made its calls. The network may not be ready yet.
    bool initCompleted = false;
};

}  // namespace tarnline
