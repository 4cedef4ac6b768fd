/*
 * Passes pointer presses and releases on, first to the bound calls, then to the listeners in code.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

CONTENT_TYPE(EventTrigger);

void EventTrigger::Describe(Fields& fields) {
    fields("onDown", downCalls)("onUp", upCalls);
}

void EventTrigger::OnPointerDown(const PointerEvent& event) {
    downCalls();
    onDown(event);
}

void EventTrigger::OnPointerUp(const PointerEvent& event) {
    upCalls();
    onUp(event);
}

}  // namespace engine
