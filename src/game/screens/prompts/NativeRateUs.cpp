/*
 * Asks the store for a review flow, waits for the answer, and launches the flow only if one came
 * back.
 */
#include "game/screens/prompts/NativeRateUs.h"

#include "game/services/outside/StoreReview.h"

namespace tarnline {

CONTENT_TYPE(NativeRateUs);

Routine NativeRateUs::OpenStorePage() {
    const auto request = StoreReview::Get().RequestReviewFlow();
    co_await request.Arrival();
    if (request.Result()) co_await StoreReview::Get().LaunchReviewFlow(*request.Result()).Arrival();
}

}  // namespace tarnline
