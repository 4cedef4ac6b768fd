/*
 * Ties interface components to their rectangle and queues them for arranging.
 */
#include "engine/ui/Element.h"

#include <stdexcept>

#include "engine/scene/Service.h"
#include "engine/ui/Layouts.h"

namespace engine {

RectTransform& Element::Rectangle() const {
    if (!rectangle) rectangle = dynamic_cast<RectTransform*>(transform);
    if (!rectangle) throw std::logic_error(gameObject->Path() + " is part of the interface, so it needs a rect");
    return *rectangle;
}

void Element::BecomeArranger() {
    Rectangle().arranger = this;
    RequestArrange();
}

void Element::RequestArrange() {
    // The flag keeps an element from being queued twice while it waits. An inactive one is neither
    // flagged nor queued.
    if (IsActiveAndEnabled() && !std::exchange(awaitsArrange, true)) Service<Layouts>().Enqueue(*this);
}

}  // namespace engine
