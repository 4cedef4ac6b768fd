#pragma once

#include <string>

#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;

enum class Reach {
    Reachable,
    /// Inactive, under no enabled screen canvas, or faded out by a group.
    Hidden,
    OffScreen,
    /// Outside the window of a mask or a scroll view.
    Clipped,
    /// A touch there lands on something else.
    Covered,
    /// A touch there lands on nothing: there is no raycast target, or a group lets it through.
    Untouchable,
    /// A touch lands on it, but its button or a group is not interactable.
    Disabled,
};

/// Whether a finger can work a control.
struct Reachability {
    Reach reach = Reach::Hidden;
    /// Where to touch, in pixels.
    Vec2 point;
    /// What hides, clips or covers it, if that is known.
    Handle<GameObject> obstacle;

    /// Such as "covered by Canvas/Shop/Dimmer".
    std::string Explain() const;
};

/// Questions about the whole interface. Points are in pixels from the bottom left.
struct Interface {
    /// The topmost object that catches a touch there.
    static Handle<GameObject> HitTest(Vec2 point);
    static bool IsPointerOver();
    /// The box around a rectangle of a screen canvas.
    static Rect ScreenRect(const RectTransform& rectangle);
    /// Whether it is active, under an enabled canvas, and not faded out by a group.
    static bool IsShown(const GameObject& object);
    static Reachability ProbeControl(const GameObject& control);

    /// Lays out a tree at once, even a hidden or an inactive one.
    static void RebuildLayout(Handle<Transform> root);
    /// Does now the layout that would be done at the end of the frame.
    static void UpdateLayouts();
};

}  // namespace engine
