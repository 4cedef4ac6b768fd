/*
 * One pointer press is followed from frame to frame. Press looks up the scroll view and the
 * listening components under the finger, Hold passes movement on to one or the other, and Release
 * ends both. The components keep the press until the finger slips past the threshold; then the
 * view takes over, and they hear OnPointerUp without a click. Since `handlers` is filled at the
 * press, later callbacks reach the same components wherever the finger goes.
 */
#include "engine/ui/Touches.h"

#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

/// How far a finger may slip before it scrolls, in units of the interface.
constexpr float scrollThreshold = 14;

bool IsListening(const std::unique_ptr<Component>& component) {
    return component->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(component.get());
}

}  // namespace

GameObject* Touches::ListenerOf(GameObject* object) {
    // A null object is answered with itself, so callers may pass on a missed hit test.
    if (!object || std::ranges::any_of(object->Components(), IsListening)) return object;
    const Handle<Transform> parent = object->transform->Parent();
    return parent ? ListenerOf(parent->gameObject) : nullptr;
}

void Touches::Dispatch() {
    const PointerState& pointer = Input::Pointer();
    // `isDown` lets the frame of the release through, in which nothing is pressed any more.
    if (!isDown && !pointer.pressed) return;
    event.delta = pointer.delta;
    event.position = pointer.position;

    if (pointer.pressed) {
        Press();
    } else if (pointer.held) {
        Hold();
    } else {
        Release(!pointer.cancelled);
    }
}

void Touches::Press() {
    isDown = true;
    event.pressPosition = event.position;
    const Handle<GameObject> hit = Interface::HitTest(event.position);
    if (!hit) return;

    const Handle<ScrollView> view = hit->GetComponentInParent<ScrollView>();
    if (view && view->IsEnabled() && CanvasGroup::AllowsInteraction(*view->transform)) {
        scrollView = view;
        view->StopMovement();
    }

    GameObject* listener = ListenerOf(hit.Get());
    if (!listener || !CanvasGroup::AllowsInteraction(*listener->transform)) return;
    pressed = listener;
    for (const auto& component : listener->Components()) {
        if (IsListening(component)) handlers.emplace_back(component.get());
    }
    Tell(&PointerHandler::OnPointerDown, "OnPointerDown");
}

bool Touches::HasBegunToScroll() const {
    // Measured from the press and not from the last frame, so a slow slide adds up; movement
    // across the axis doesn't count.
    return std::abs(scrollView->Along(event.position) - scrollView->Along(event.pressPosition)) > scrollThreshold;
}

void Touches::Hold() {
    if (scrollView && scrollView->IsActiveAndEnabled() && scrollView->content) {
        if (scrollView->dragging) return scrollView->Drag(event.position);
        if (HasBegunToScroll()) {
            scrollView->BeginDrag(event.position);
            // This empties `handlers` and `pressed`, so no OnDrag or OnClick can follow from this
            // press.
            return EndPress(false);
        }
    }
    if (event.delta != Vec2(0)) Tell(&PointerHandler::OnDrag, "OnDrag");
}

void Touches::Release(bool mayClick) {
    isDown = false;
    // A flick can be over before any frame sees the finger move.
    if (scrollView && HasBegunToScroll()) mayClick = false;
    // Press sets the view only when it finds one; a leftover would scroll under the next press.
    if (scrollView) std::exchange(scrollView, {})->EndDrag();
    // For a click, the finger must lift over the object that heard the press. Comparing listeners
    // lets it end on another child of the same button.
    EndPress(mayClick && pressed && ListenerOf(Interface::HitTest(event.position).Get()) == pressed.Get());
}

void Touches::EndPress(bool click) {
    Tell(&PointerHandler::OnPointerUp, "OnPointerUp");
    if (click) Tell(&PointerHandler::OnClick, "OnClick");
    handlers.clear();
    pressed = {};
}

void Touches::Tell(Callback callback, const char* name) {
    for (const Handle<Component>& handle : handlers) {
        Component* component = handle.Get();
        // One that has been switched off since the press still learns of its end, or it would stay held for good.
        if (!component || !(component->IsActiveAndEnabled() || callback == &PointerHandler::OnPointerUp)) continue;
        Guarded(component, name, [&] { (dynamic_cast<PointerHandler&>(*component).*callback)(event); });
    }
}

}  // namespace engine
