#pragma once

#include <span>

#include "game/rewards/offers/OfferBaseClass.h"

// The arithmetic of the weighted draw, which makes the offers take turns.

namespace tarnline {

using OfferList = std::span<OfferBaseClass* const>;

inline constexpr float wholeWeight = 100;

float TotalWeight(OfferList draw);

/// The first entry at which the running sum reaches `roll`. Null when none does.
OfferBaseClass* PickOffer(OfferList draw, float roll);

/// Hands the drawn entry's weight to the others, and gives each of the `newcomers` an even share of the whole.
void SpreadWeight(OfferList draw, OfferBaseClass& drawn, OfferList newcomers);

}  // namespace tarnline
