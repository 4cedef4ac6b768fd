#pragma once

// The test "RewardedAsInterstitial" asks whether some rewards may as well be paid for an interstitial. These are its
// rules. A placement that is not in the test calls `BrisqAdController::ShowRewarded` itself.

#include "game/services/ads/AdCallback.h"

namespace tarnline::placement {

/// An upgrade that the coins do not reach: an interstitial in groups A and B. Publishes `adType` first.
void ShowForUpgrade(std::string_view adType, AdCallback reward);

/// A boost timer, the formula car or an event league's card: an interstitial in group A. Publishes `adType` first.
void ShowForBoost(std::string_view adType, AdCallback reward);

/// The win panel's claim and the bonus screen: a rewarded advert, but for group C's first three. The caller publishes
/// `AdType`. `closed` runs at the end of any advert, after `reward` if that was earned.
void ShowForClaim(AdCallback reward, AdCallback closed = {}, AdCallback notAvailable = {});

}  // namespace tarnline::placement
