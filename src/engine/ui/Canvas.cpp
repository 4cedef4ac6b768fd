/*
 * Draws trees of interface objects and fits screen canvases to the screen. Enabling a canvas
 * registers it for one of two drawing paths, and a screen canvas also for touches. Both paths hand
 * a pen to a painter, which walks the tree depth first: each object first changes its copy of the
 * pen, then draws with it, then passes it to its children. Screen drawing leaves out graphics
 * beyond the clip, while world drawing has no clip and may turn the whole tree towards the camera.
 */
#include "engine/ui/Canvas.h"

#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

#include "engine/assets/Fields.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

/// How far outlines and overflowing text may reach beyond their rectangle, in pixels.
constexpr float overhang = 64;

bool IsOutside(const Graphic& graphic, const Rect& window) {
    const Vec2 shared = Intersection(Interface::ScreenRect(graphic.Rectangle()), window).Size();
    // Rectangles that lie apart intersect with a negative size, whose amount is the gap. A gap of
    // 50 pixels still counts as inside, one of 70 does not.
    return shared.x < -overhang || shared.y < -overhang;
}

/// What a component does for the painter: what it passes on to what lies below it, and what it draws. It depends on
/// the class alone, so it is worked out once for each class: five casts for every component in every frame were a good
/// part of the garage's own work.
struct Roles {
    enum class Passes : uint8_t { Nothing, Alpha, Style, Clip } passes = Passes::Nothing;
    enum class Draws : uint8_t { Nothing, Graphic, Drawable } draws = Draws::Nothing;
};

/// The roles of each class met so far. A service, so that it goes with the engine. Keyed by the address of the class's
/// type information, which is one for each class in the program: hashing a `std::type_index` hashes the class's name.
struct KnownRoles {
    std::unordered_map<const std::type_info*, Roles> byClass;
};

Roles RolesOf(const Component& component, KnownRoles& known) {
    const std::type_info* type = &typeid(component);
    if (const auto found = known.byClass.find(type); found != known.byClass.end()) return found->second;
    Roles roles;
    if (dynamic_cast<const CanvasGroup*>(&component)) {
        roles.passes = Roles::Passes::Alpha;
    } else if (dynamic_cast<const Button*>(&component)) {
        roles.passes = Roles::Passes::Style;
    } else if (dynamic_cast<const RectMask*>(&component)) {
        roles.passes = Roles::Passes::Clip;
    }
    // Asked apart from the first chain, since a class may both pass something on and draw. Graphic
    // comes before CanvasDrawable because it derives from it and would match both.
    if (dynamic_cast<const Graphic*>(&component)) {
        roles.draws = Roles::Draws::Graphic;
    } else if (dynamic_cast<const CanvasDrawable*>(&component)) {
        roles.draws = Roles::Draws::Drawable;
    }
    return known.byClass.emplace(type, roles).first->second;
}

/// Walks a canvas in sibling order.
class Painter {
public:
    /// What lies outside `screen` is left out. A canvas in the world has none.
    explicit Painter(const std::optional<Rect>& screen) : screen(screen), known(Service<KnownRoles>()) {}

    // The pen is taken by value, so what an object changes reaches its own tree but not its
    // siblings.
    void Paint(const Transform& transform, CanvasPen pen) const {
        const auto& components = transform.gameObject->Components();
        // The first component is the transform.
        for (size_t i = 1; i < components.size(); ++i) {
            // All components change the pen before any of them draws, so a group listed after an
            // image still fades it.
            if (components[i]->IsActiveAndEnabled()) Inherit(*components[i], pen);
        }
        // Alphas below only multiply this one, so nothing further down could become visible again
        // and the whole branch is skipped.
        if (pen.tint.a <= 0) return;
        for (size_t i = 1; i < components.size(); ++i) {
            if (components[i]->IsActiveAndEnabled()) Draw(*components[i], pen);
        }
        for (const Transform* child : transform.Children()) {
            // The object's own flag is enough, because the walk never enters an inactive parent.
            if (child->gameObject->IsActiveSelf()) Paint(*child, pen);
        }
    }

private:
    void Inherit(const Component& component, CanvasPen& pen) const {
        switch (RolesOf(component, known).passes) {
            case Roles::Passes::Alpha: pen.tint.a *= Clamp01(static_cast<const CanvasGroup&>(component).alpha); break;
            case Roles::Passes::Style: static_cast<const Button&>(component).Style(pen); break;
            case Roles::Passes::Clip:
                if (screen) {
                    const Rect mask = Interface::ScreenRect(static_cast<const RectMask&>(component).Rectangle());
                    // The outermost mask is cut to the screen and a nested one to the clip it
                    // inherits, so a clip can only shrink on the way down.
                    pen.clip = Intersection(mask, pen.clip.value_or(*screen));
                }
                break;
            case Roles::Passes::Nothing: break;
        }
    }

    void Draw(Component& component, const CanvasPen& pen) const {
        const Roles::Draws draws = RolesOf(component, known).draws;
        if (draws == Roles::Draws::Nothing) return;
        Guarded(&component, "Draw", [&] {
            if (draws == Roles::Draws::Graphic) {
                auto& graphic = static_cast<Graphic&>(component);
                // A transparent graphic skips only itself. Its children are still painted, unlike
                // below a group with alpha 0.
                if (graphic.color.a <= 0 || (screen && IsOutside(graphic, pen.clip.value_or(*screen)))) return;
                graphic.DrawOnCanvas(pen);
            } else {
                // Component and CanvasDrawable are unrelated bases, so only a dynamic cast can
                // cross from one to the other.
                dynamic_cast<CanvasDrawable&>(component).DrawOnCanvas(pen);
            }
        });
    }

    std::optional<Rect> screen;
    KnownRoles& known;
};

// Grows the bounds by the rectangles of this tree. A plain transform adds nothing itself, but its
// children are still visited.
void IncludeRectangles(const Transform& transform, Bounds& bounds) {
    if (const auto* rectangle = dynamic_cast<const RectTransform*>(&transform)) {
        const Rect rect = rectangle->LocalRect();
        const Bounds own = Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(transform.LocalToWorld());
        bounds.Include(own.min);
        bounds.Include(own.max);
    }
    for (const Transform* child : transform.Children()) {
        if (child->gameObject->IsActiveSelf()) IncludeRectangles(*child, bounds);
    }
}

}  // namespace

CONTENT_TYPE(Canvas);
CONTENT_TYPE(CanvasScaler);
CONTENT_TYPE(RectMask);

void CanvasPen::SetStyle(FlatStyle style) const {
    // The pen's clip and greyness replace whatever the caller put into its copy of the style.
    style.clip = clip;
    style.grey = grey;
    batch.SetStyle(style);
}

void Canvas::Describe(Fields& fields) {
    fields("space", space)("sortOrder", sortOrder)("faceCamera", faceCamera);
}

void Canvas::FitToScreen() {
    if (space != CanvasSpace::Screen) return;
    // A side of at least 1 keeps the divisions below from dividing by zero.
    const Vec2 screen = glm::max(Screen::Size(), 1);
    const Handle<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const float width = scaler ? scaler->WidthOn(screen) : screen.x;
    const Handle<Transform> parent = transform->Parent();

    RectTransform& rectangle = Rectangle();
    rectangle.SetPivot(Vec2(0.5f));
    // The height follows the screen's shape. On 1080 by 2340 pixels with a width of 800 units, it
    // is 2340 * 800 / 1080, about 1733, and the scale is 1080 / 800 = 1.35.
    rectangle.SetSize({width, screen.y * width / screen.x});
    // Dividing by the parent's scale leaves the canvas with the same world scale under any scaled
    // parent.
    rectangle.SetLocalScale(Vec3(screen.x / width) / (parent ? parent->WorldScale() : Vec3(1)));
    rectangle.SetPosition(Vec3(screen * 0.5f, 0));
}

void Canvas::OnEnable() {
    // The search starts at the parent, as from here it would find this canvas itself. It throws
    // before anything is registered.
    if (const Handle<Transform> parent = transform->Parent(); parent && parent->GetComponentInParent<Canvas>()) {
        throw std::logic_error("canvases do not nest: move " + gameObject->Path() + " out, or drop its Canvas");
    }
    if (space == CanvasSpace::World) return WorldFlat::SetDrawn(true);
    FitToScreen();
    ScreenFlat::SetDrawn(true);
    Service<Canvases>().Add(*this);
}

void Canvas::OnDisable() {
    WorldFlat::SetDrawn(false);
    // Both kinds of drawing are switched off whatever the space is, and removing a canvas that was
    // not added does nothing.
    ScreenFlat::SetDrawn(false);
    Service<Canvases>().Remove(*this);
}

void Canvas::Draw(FlatBatch& batch) {
    Painter(Rect{{}, Screen::Size()}).Paint(*transform, {batch});
}

WorldFlat::Placement Canvas::Place() {
    Bounds bounds;
    // A canvas hidden by a group keeps empty bounds.
    if (!CanvasGroup::Hiding(*transform)) IncludeRectangles(*transform, bounds);
    if (faceCamera && !bounds.IsEmpty()) {
        const Vec3 pivot = transform->Position();
        // Takes the larger extent on each axis, so the length reaches the farthest corner of the
        // box. Extents of 3, 4 and 0 give a reach of 5, and a box that holds the tree however it
        // is turned about the pivot.
        const float reach = glm::length(glm::max(bounds.max - pivot, pivot - bounds.min));
        bounds = {pivot - reach, pivot + reach};
    }
    return {bounds, gameObject->layer, sortOrder};
}

void Canvas::Draw(FlatBatch& batch, const View& view) {
    CanvasPen pen{batch};
    if (faceCamera) {
        const Vec3 pivot = transform->Position();
        // Read from the right: first the canvas's own rotation is undone, then the camera's axes
        // are applied.
        const glm::mat3 turn =
            glm::mat3(view.right, view.up, view.forward) * glm::mat3_cast(glm::inverse(transform->Rotation()));
        pen.adjustment = Mat4(turn);
        // Keeps the pivot where it is, since turn * pivot + (pivot - turn * pivot) is the pivot
        // again.
        pen.adjustment[3] = Vec4(pivot - turn * pivot, 1);
    }
    Painter(std::nullopt).Paint(*transform, pen);
}

void CanvasScaler::Describe(Fields& fields) {
    fields("referenceResolution", referenceResolution)("minHeight", minHeight);
    fields.Check(referenceResolution.x > 0, "the reference width must be above 0");
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    referenceResolution = resolution;
    Apply();
}

float CanvasScaler::WidthOn(Vec2 screen) const {
    // The height in units is the width times screen.y / screen.x, so the second term is the least
    // width that reaches minHeight. With 800 and a minHeight of 1000, a square screen gives 1000.
    return std::max(referenceResolution.x, minHeight * screen.x / screen.y);
}

void CanvasScaler::Apply() {
    // Without a canvas on the same object there is nothing to fit.
    if (const Handle<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace engine
