/*
 * Chooses between an interstitial and a rewarded advert by the install's A/B group, then hands the
 * callbacks to BrisqAdController. Upgrades and boosts share Show, while claims single out group C
 * alone.
 */
#include "game/services/ads/RewardedPlacement.h"

#include "game/services/ads/BrisqAdController.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline::placement {
namespace {

/// An install that is in none of the groups is shown nothing, and gets nothing.
void Show(std::string_view adType, AdCallback reward, bool interstitialInB) {
    // Recorded before the advert is shown, because the controller's count events carry AdType.
    AnalyticsDataContainer::ValueChanged(DataTypes::AdType, adType);
    const GeneralSettings& settings = *GeneralSettings::Instance();
    BrisqAdController& adverts = *BrisqAdController::Instance;

    const bool inB = settings.RewardedAsInterstitialBGroup();
    // In group B an upgrade stops here, while a boost passes false and falls through to the
    // rewarded advert.
    if (settings.RewardedAsInterstitialAGroup() || (inB && interstitialInB)) {
        adverts.ShowInterstitialOverrideCooldown(std::move(reward));
    } else if (settings.RewardedAsInterstitialDefGroup() || inB) {
        // With no rewarded advert ready nothing runs, whereas the interstitial path above would
        // give the reward at once.
        adverts.ShowRewarded(std::move(reward));
    } else if (settings.RewardedAsInterstitialCGroup()) {
        adverts.ShowRewardedFirst3IsInterstitial(std::move(reward));
    }
}

}  // namespace

void ShowForUpgrade(std::string_view adType, AdCallback reward) {
    Show(adType, std::move(reward), true);
}

void ShowForBoost(std::string_view adType, AdCallback reward) {
    Show(adType, std::move(reward), false);
}

void ShowForClaim(AdCallback reward, AdCallback closed, AdCallback notAvailable) {
    BrisqAdController& adverts = *BrisqAdController::Instance;
    if (GeneralSettings::Instance()->RewardedAsInterstitialCGroup()) {
        adverts.ShowRewardedFirst3IsInterstitial(std::move(reward), std::move(closed), std::move(notAvailable));
    } else {
        // Unlike in Show, an install in no group also gets here.
        adverts.ShowRewarded(std::move(reward), std::move(closed), std::move(notAvailable));
    }
}

}  // namespace tarnline::placement
