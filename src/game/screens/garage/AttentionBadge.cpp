/*
 * Switches two optional marks so that at most one shows: raising or ticking first clears both,
 * then turns its own on.
 */
#include "game/screens/garage/AttentionBadge.h"

#include "game/screens/widgets/NotifierIdleAnimation.h"

namespace tarnline {

void AttentionBadge::Describe(Fields& fields) {
    fields("attention", attention)("done", done);
}

void AttentionBadge::Raise() const {
    Clear();
    if (!attention) return;
    attention->gameObject->SetActive(true);
    attention->StartAnimation();
}

void AttentionBadge::Clear() const {
    if (done) done->SetActive(false);
    // That also stops its wiggle.
    if (attention) attention->gameObject->SetActive(false);
}

void AttentionBadge::Tick() const {
    Clear();
    if (done) done->SetActive(true);
}

bool AttentionBadge::IsTicked() const {
    // With no done mark assigned this stays false, even after Tick.
    return done && done->IsActiveSelf();
}

}  // namespace tarnline
