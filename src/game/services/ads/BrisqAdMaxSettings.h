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
    }

    std::string SDKKey;
    std::string bannerAdUnitIdAndroid;
    std::string interstitialAdUnitIdAndroid;
    std::string rewardedAdUnitIdAndroid;
};

}  // namespace tarnline
