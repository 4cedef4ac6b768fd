#pragma once

#include "game/services/outside/Pending.h"

namespace tarnline {

/// The store's leave to ask for one review.
struct ReviewInfo {
    int number = 0;
};

/// The store's own "rate this game" sheet.
class StoreReview {
public:
    static StoreReview& Get();
    virtual ~StoreReview() = default;

    /// Empty when the store refuses.
    virtual Pending<std::optional<ReviewInfo>> RequestReviewFlow() = 0;
    /// Done when the sheet has gone; false after an error. The store never tells whether the player wrote anything.
    virtual Pending<bool> LaunchReviewFlow(ReviewInfo info) = 0;
};

}  // namespace tarnline
