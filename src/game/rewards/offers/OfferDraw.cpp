/*
 * Keeps the weights of the draw near a total of 100 while they move from the drawn entry to the
 * others. The caller rolls against TotalWeight, passes the roll to PickOffer, and then calls
 * SpreadWeight so that the drawn offer steps back.
 */
#include "game/rewards/offers/OfferDraw.h"

namespace tarnline {
namespace {

void ShareOut(OfferList draw, OfferBaseClass& drawn, size_t newcomers) {
    const float weight = drawn.Percentage;
    drawn.ClearPercentage();
    // Guards the unsigned divisor below against zero and wrapping. A lone entry is left at 0 and
    // is still picked, by a roll of 0.
    if (draw.size() <= newcomers + 1) return;

    const float share = weight / static_cast<float>(draw.size() - 1 - newcomers);
    for (OfferBaseClass* entry : draw) {
        if (entry != &drawn) entry->AddPercentage(share);
    }
}

void MakeRoom(OfferList draw, OfferList newcomers) {
    const float share = draw.size() == 2 ? wholeWeight : wholeWeight / static_cast<float>(draw.size());
    // One newcomer among five gets 20, and an old weight of 50 shrinks to 40.
    const float rest = std::max(0.0f, wholeWeight - share * static_cast<float>(newcomers.size()));
    for (OfferBaseClass* entry : draw) {
        const bool isNew = std::ranges::count(newcomers, entry) != 0;
        entry->Percentage = isNew ? share : entry->Percentage * rest / wholeWeight;
    }
}

// The divisor counts weightless entries too, so the total need not come all the way back.
void TopUp(OfferList draw) {
    const float shortfall = wholeWeight - TotalWeight(draw);
    if (shortfall <= 0 || draw.size() < 2) return;
    for (OfferBaseClass* entry : draw) {
        if (entry->Percentage != 0) entry->AddPercentage(shortfall / static_cast<float>(draw.size() - 1));
    }
}

}  // namespace

float TotalWeight(OfferList draw) {
    float total = 0;
    for (const OfferBaseClass* entry : draw) total += entry->Percentage;
    return total;
}

OfferBaseClass* PickOffer(OfferList draw, float roll) {
    float sum = 0;
    for (OfferBaseClass* entry : draw) {
        sum += entry->Percentage;
        if (roll <= sum) return entry;
    }
    return nullptr;
}

// MakeRoom must follow ShareOut, as it overwrites what the newcomers were handed there.
void SpreadWeight(OfferList draw, OfferBaseClass& drawn, OfferList newcomers) {
    ShareOut(draw, drawn, newcomers.size());
    if (!newcomers.empty()) MakeRoom(draw, newcomers);
    TopUp(draw);
}

}  // namespace tarnline
