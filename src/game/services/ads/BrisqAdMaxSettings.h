#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The game's account with the advert network.
class BrisqAdMaxSettings : public UniqueAsset<BrisqAdMaxSettings> {
public:
    static constexpr std::string_view resourcePath = "MaxAdsSettings";

    void Describe(Fields& fields) override {
        fields("SDKKey", SDKKey)("bannerAdUnitIdAndroid", bannerAdUnitIdAndroid);
        fields("interstitialAdUnitIdAndroid", interstitialAdUnitIdAndroid);
        fields("rewardedAdUnitIdAndroid", rewardedAdUnitIdAndroid);
        fields("bannerAdUnitIdIOS", bannerAdUnitIdIOS)("interstitialAdUnitIdIOS", interstitialAdUnitIdIOS);
        fields("rewardedAdUnitIdIOS", rewardedAdUnitIdIOS);
    }

    std::string SDKKey;
    std::string bannerAdUnitIdAndroid;
    std::string interstitialAdUnitIdAndroid;
    std::string rewardedAdUnitIdAndroid;
    /// Kept for a build for the other phones; this one reads none of them.
    std::string bannerAdUnitIdIOS;
    std::string interstitialAdUnitIdIOS;
    std::string rewardedAdUnitIdIOS;
};

}  // namespace tarnline
