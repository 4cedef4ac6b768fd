/*
 * Finds the object under a point and refits the screen canvases after a resize. The hit test walks
 * each canvas from front to back, the reverse of the drawing order, and the first object that
 * catches wins.
 */
#include "engine/ui/Canvases.h"

#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

template <class T>
T* Enabled(const Transform& transform) {
    T* component = transform.GetComponent<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

bool Covers(const Element& element, Vec2 point) {
    const RectTransform& rectangle = element.Rectangle();
    const Vec3 scale = rectangle.WorldScale();
    // A rectangle squashed to zero has no inverse transform, so it covers nothing.
    if (scale.x == 0 || scale.y == 0) return false;
    return rectangle.LocalRect().Contains(rectangle.InverseTransformPoint(Vec3(point, rectangle.Position().z)));
}

GameObject* HitWithin(const Transform& transform, Vec2 point) {
    if (!transform.gameObject->IsActiveSelf()) return nullptr;
    if (const auto* group = Enabled<CanvasGroup>(transform); group && !group->blocksRaycasts) return nullptr;
    if (const auto* mask = Enabled<RectMask>(transform); mask && !Covers(*mask, point)) return nullptr;

    const std::vector<Transform*>& children = transform.Children();
    // Later siblings are drawn on top, so they are asked first, and children before their parent.
    // A child outside its parent's rectangle can still be hit, unless a mask cuts it off.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (GameObject* hit = HitWithin(**child, point)) return hit;
    }
    const auto* graphic = Enabled<Graphic>(transform);
    const bool catches =
        (graphic && graphic->raycastTarget && Covers(*graphic, point)) || Enabled<ScrollView>(transform);
    return catches ? transform.gameObject : nullptr;
}

}  // namespace

void Canvases::FollowScreen() {
    if (canvases.empty() || std::exchange(screenSize, Screen::Size()) == Screen::Size()) return;
    for (Canvas* canvas : canvases) canvas->FitToScreen();
}

GameObject* Canvases::HitTest(Vec2 point) const {
    GameObject* topmost = nullptr;
    int topOrder = std::numeric_limits<int>::min();
    for (const Canvas* canvas : canvases) {
        // Equal orders are still tested, so the canvas enabled later wins.
        if (canvas->sortOrder < topOrder) continue;
        if (GameObject* hit = HitWithin(*canvas->transform, point)) {
            topmost = hit;
            topOrder = canvas->sortOrder;
        }
    }
    return topmost;
}

}  // namespace engine
