/*
 * Finds out whether a finger could work a control and, if not, what stands in the way. A probe
 * first rules out a hidden control, then tests the middle of its screen rectangle, and goes on to
 * other points only if something covers the middle. At a point, the masks come first, then the
 * screen's bounds, then the hit test, and the first obstacle decides the answer. Hit tests and
 * layout requests are passed on to Canvases and Layouts.
 */
#include "engine/ui/Interface.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Touches.h"

namespace engine {
namespace {

/// Where else a control is tried, in fractions of its rectangle: a large one may well have another in its middle.
constexpr Vec2 probePoints[] = {{0.5f, 0.75f}, {0.5f, 0.25f}, {0.25f, 0.5f}, {0.75f, 0.5f}};

// The nearest inactive object, counted from this one upwards, takes precedence over a group. The
// result is null if neither is the cause, as with a disabled canvas.
Handle<GameObject> Hider(const GameObject& object) {
    for (const Transform* transform = object.transform; transform; transform = transform->Parent().Get()) {
        if (!transform->gameObject->IsActiveSelf()) return transform->gameObject;
    }
    const Handle<CanvasGroup> group = CanvasGroup::Hiding(*object.transform);
    return group ? group->gameObject : nullptr;
}

// The search starts at the parent, so a mask on the control itself does not count.
Handle<GameObject> Clipper(const GameObject& object, Vec2 point) {
    for (Handle<Transform> above = object.transform->Parent(); above; above = above->Parent()) {
        const Handle<RectMask> mask = above->GetComponent<RectMask>();
        if (mask && mask->IsEnabled() && !Interface::ScreenRect(mask->Rectangle()).Contains(point)) {
            return mask->gameObject;
        }
    }
    return {};
}

/// The control may also be the label of a button, or a frame around one.
bool Works(const GameObject& control, GameObject& hit) {
    const GameObject* own = Touches::ListenerOf(control.transform->gameObject);
    if (own && own == Touches::ListenerOf(&hit)) return true;
    // A control that listens itself is not worked by a touch that another listener inside it
    // catches. One that does not listen is taken for a frame, and a hit on anything inside it will
    // do.
    return own != &control && hit.transform->IsChildOf(control.transform);
}

bool IsDisabled(GameObject& hit) {
    const GameObject* listener = Touches::ListenerOf(&hit);
    if (!listener) return false;
    const Handle<Button> button = listener->GetComponent<Button>();
    return (button && !button->interactable) || !CanvasGroup::AllowsInteraction(*listener->transform);
}

Reachability ProbeAt(const GameObject& control, Vec2 point) {
    if (const Handle<GameObject> clipper = Clipper(control, point)) return {Reach::Clipped, point, clipper};
    if (!Rect{{}, Screen::Size()}.Contains(point)) return {Reach::OffScreen, point, {}};
    const Handle<GameObject> hit = Interface::HitTest(point);
    if (!hit) return {Reach::Untouchable, point, {}};
    if (Works(control, *hit)) return {IsDisabled(*hit) ? Reach::Disabled : Reach::Reachable, point, {}};
    // The touch went through the control and landed on something that contains it, so nothing
    // covers it.
    if (control.transform->IsChildOf(hit->transform)) return {Reach::Untouchable, point, {}};
    return {Reach::Covered, point, hit};
}

}  // namespace

std::string Reachability::Explain() const {
    const std::string cause = obstacle ? " by " + obstacle->Path() : "";
    switch (reach) {
        case Reach::Reachable: return "within reach";
        case Reach::Hidden: return "hidden" + cause;
        case Reach::OffScreen: return "off screen";
        case Reach::Clipped: return "clipped" + cause;
        case Reach::Covered: return "covered" + cause;
        case Reach::Untouchable: return "letting touches through";
        case Reach::Disabled: return "not interactable";
    }
    return {};
}

Handle<GameObject> Interface::HitTest(Vec2 point) {
    return Service<Canvases>().HitTest(point);
}

bool Interface::IsPointerOver() {
    return static_cast<bool>(HitTest(Input::Pointer().position));
}

Rect Interface::ScreenRect(const RectTransform& rectangle) {
    const Rect local = rectangle.LocalRect();
    const Mat4& matrix = rectangle.LocalToWorld();
    const Vec2 center = matrix * Vec4(local.Center(), 0, 1);
    const Vec2 half = glm::abs(local.Size()) * 0.5f;
    // Each axis of the matrix adds its absolute share, which gives the upright box around a turned
    // rectangle. At 100 by 40 and a quarter turn, half is (50, 20) and reach is (20, 50), so the
    // box is 40 by 100.
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

bool Interface::IsShown(const GameObject& object) {
    const Handle<Canvas> canvas = object.GetComponentInParent<Canvas>();
    return object.IsActiveInHierarchy() && canvas && canvas->IsEnabled() && !CanvasGroup::Hiding(*object.transform);
}

Reachability Interface::ProbeControl(const GameObject& control) {
    const auto* rectangle = dynamic_cast<const RectTransform*>(control.transform);
    // IsShown has to come before the look at the space, because it establishes that there is a
    // canvas to ask.
    if (!rectangle || !IsShown(control) || control.GetComponentInParent<Canvas>()->space != CanvasSpace::Screen) {
        return {Reach::Hidden, {}, Hider(control)};
    }
    const Rect area = ScreenRect(*rectangle);
    const Reachability middle = ProbeAt(control, area.Center());
    if (middle.reach != Reach::Covered) return middle;
    for (const Vec2 fraction : probePoints) {
        // In an area from (100, 100) to (300, 200), the fraction (0.5, 0.75) gives the point (200,
        // 175).
        const Reachability probe = ProbeAt(control, area.min + area.Size() * fraction);
        if (probe.reach == Reach::Reachable) return probe;
    }
    // With no better point found, the answer names what covers the middle.
    return middle;
}

void Interface::RebuildLayout(Handle<Transform> root) {
    Layouts::Rebuild(*root);
}

void Interface::UpdateLayouts() {
    Service<Layouts>().Update();
}

}  // namespace engine
