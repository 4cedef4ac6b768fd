#pragma once

#include <cstdint>

#include "game/Prelude.h"

namespace tarnline {

/// One showing of an advert.
struct AdImpression {
    struct Waterfall {
        std::string Name;
        std::string TestName;
        int64_t LatencyMillis = 0;
    };

    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string CreativeIdentifier;
    std::string Placement;
    /// US dollars.
    double Revenue = 0;
    std::string RevenuePrecision;
    std::string DspName;
    Waterfall WaterfallInfo;
};

/// What every kind of advert reports.
struct AdEvents {
    Event<> OnLoaded;
    /// With the network's message.
    Event<const std::string&> OnLoadFailed;
    Event<> OnClicked;
    /// With the unit's id.
    Event<const std::string&, const AdImpression&> OnRevenuePaid;
};

/// Interstitials, or rewarded adverts. A `Show` ends in either `OnHidden` or `OnDisplayFailed`.
class FullScreenAds : public AdEvents {
public:
    virtual ~FullScreenAds() = default;

    virtual void Load(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit) = 0;

    Event<> OnDisplayed;
    Event<const std::string&> OnDisplayFailed;
    /// Only for a rewarded advert, before `OnHidden`.
    Event<> OnReceivedReward;
    Event<> OnHidden;
};

/// The strip at the bottom centre of the screen.
class BannerAds : public AdEvents {
public:
    virtual ~BannerAds() = default;

    /// Loads it, hidden.
    virtual void Create(const std::string& unit) = 0;
    virtual void SetBackgroundColor(Color color) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Event<> OnExpanded;
    Event<> OnCollapsed;
};

/// The advert network. Its events come on the main thread, at any time scale, and never from inside a call.
class Mediation {
public:
    static Mediation& Get();
    virtual ~Mediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Initialize() = 0;
    virtual void ShowDebugger() = 0;

    virtual FullScreenAds& Interstitials() = 0;
    virtual FullScreenAds& Rewarded() = 0;
    virtual BannerAds& Banner() = 0;

    Event<> OnInitialized;
};

}  // namespace tarnline
