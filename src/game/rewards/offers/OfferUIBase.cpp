/*
 * Wires the dialog's two buttons to the virtual Function and Close, so a derived dialog's
 * overrides are what a tap runs.
 */
#include "game/rewards/offers/OfferUIBase.h"

#include "engine/ui/Button.h"
#include "game/core/events/EventManager.h"

namespace tarnline {

void OfferUIBase::Describe(Fields& fields) {
    fields("type", type)("_negative", _negative);
}

void OfferUIBase::Awake() {
    // Must be found before Start, which adds the click handlers.
    _positive = GetComponentInChildren<Button>();
}

void OfferUIBase::Start() {
    _positive->onClick.Add(this, &OfferUIBase::Function);
    _negative->onClick.Add(this, &OfferUIBase::Close);
}

void OfferUIBase::Function() {
    EventManager::instance->InGameOfferSuccessful();
}

}  // namespace tarnline
