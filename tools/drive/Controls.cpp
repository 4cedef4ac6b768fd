/*
 * Turns the names that a journey uses into objects of the scene, and those into points to touch or
 * texts to read. A search walks the whole tree, hidden objects included; later steps narrow the
 * result by what is in view or what a probe of the interface calls reachable. Nothing is cached,
 * so each call answers for the scene as it is at that moment.
 */
#include "drive/Controls.h"

#include <charconv>

#include <fmt/format.h>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace tarnline::drive {

using namespace engine;

namespace {

using Objects = std::vector<Handle<GameObject>>;

bool Matches(const GameObject& object, std::string_view name) {
    const size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return object.name == name;
    if (object.name != name.substr(slash + 1)) return false;
    // Tries each ancestor, not just the parent: "Shop/Buy" fits a Buy in a Panel in a Shop. With
    // more slashes, the rest of the name is matched again from each ancestor that fits.
    for (Handle<Transform> above = object.transform->Parent(); above; above = above->Parent()) {
        if (Matches(*above->gameObject, name.substr(0, slash))) return true;
    }
    return false;
}

/// `leaf` is the end of `name`, which rules nearly all objects out at a glance.
void Collect(const Transform& transform, std::string_view name, std::string_view leaf, Objects& found) {
    GameObject& object = *transform.gameObject;
    if (object.name == leaf && Matches(object, name)) found.emplace_back(&object);
    // An object comes before its children, and they in their own order; the ordinals count in this
    // order.
    for (const Transform* child : transform.Children()) Collect(*child, name, leaf, found);
}

/// Takes a closing "[N]" off the name. 0 when there is none.
size_t TakeOrdinal(std::string_view& name) {
    const size_t bracket = name.rfind('[');
    size_t ordinal = 0;
    if (bracket != std::string_view::npos && name.ends_with(']')) {
        std::from_chars(name.data() + bracket + 1, name.data() + name.size(), ordinal);
    }
    // "Buy[2]" becomes "Buy" and 2. With "Buy[0]" or "Buy[x]" the number stays 0, and the brackets
    // are kept as part of the name.
    if (ordinal > 0) name = name.substr(0, bracket);
    return ordinal;
}

bool IsReachable(const Handle<GameObject>& object) {
    return Interface::ProbeControl(*object).reach == Reach::Reachable;
}

Objects Reachable(Objects objects) {
    std::erase_if(objects, std::not_fn(IsReachable));
    return objects;
}

std::string Report(const Objects& objects) {
    std::string lines;
    for (const Handle<GameObject>& object : objects) {
        lines += fmt::format("\n    {}: {}", object->Path(), Interface::ProbeControl(*object).Explain());
    }
    return lines;
}

bool IsDevelopers(const GameObject& object) {
    return object.Path().find("Develop") != std::string::npos;
}

}  // namespace

Objects FindObjects(std::string_view name) {
    const size_t ordinal = TakeOrdinal(name);
    Objects found;
    for (const Transform* root : Service<World>().Roots()) {
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the leaf is the whole
        // name.
        if (World::IsSearchable(*root->gameObject)) Collect(*root, name, name.substr(name.rfind('/') + 1), found);
    }
    if (ordinal == 0) return found;

    // Filtered before counting: of three Buys with the first hidden, "Buy[2]" is the third. A
    // number beyond the last finds nothing.
    std::erase_if(found, [](const Handle<GameObject>& object) { return !IsInView(*object); });
    return ordinal <= found.size() ? Objects{found[ordinal - 1]} : Objects{};
}

bool IsInView(const GameObject& object) {
    const auto* rectangle = dynamic_cast<const RectTransform*>(object.transform);
    if (!rectangle) return object.IsActiveInHierarchy();
    // A control that is covered by another still counts as in view; it is only not reachable.
    return Interface::IsShown(object) && Interface::ProbeControl(object).reach != Reach::OffScreen;
}

// Keeps to the same rule as TouchPoint, which throws wherever this is false: no such object, none
// reachable, or more than one.
bool CanTap(std::string_view name) {
    return Reachable(FindObjects(name)).size() == 1;
}

Vec2 TouchPoint(std::string_view name) {
    const Objects named = FindObjects(name);
    if (named.empty()) throw Failure(fmt::format("nothing is named \"{}\"", name));

    // Filters a copy, so that the failure below can still list each object of that name and what
    // stops a touch.
    const Objects reachable = Reachable(named);
    if (reachable.empty()) throw Failure(fmt::format("\"{}\" cannot be touched:{}", name, Report(named)));
    if (reachable.size() > 1) {
        throw Failure(fmt::format("\"{}\" could be any of these; name a parent too:{}", name, Report(reachable)));
    }
    return Interface::ProbeControl(*reachable.front()).point;
}

std::string TextOf(std::string_view name) {
    for (const Handle<GameObject>& object : FindObjects(name)) {
        for (const Handle<Text>& text : object->GetComponentsInChildren<Text>()) {
            // The first such text decides, even if it reads as empty; later ones are not tried.
            if (text->IsEnabled() && IsInView(*text->gameObject)) return text->GetText();
        }
    }
    return {};
}

Objects ReachableControls() {
    Objects controls;
    for (const Handle<Component>& component : FindObjectsOfType<Component>()) {
        const bool listens = component->IsEnabled() && dynamic_cast<PointerHandler*>(component.Get());
        const Handle<GameObject> object = component->gameObject;
        // An object may have several components that listen. Comparing with the last entry alone
        // is enough to list it once as long as its components come in a row.
        if (listens && (controls.empty() || controls.back() != object)) controls.push_back(object);
    }
    return Reachable(std::move(controls));
}

Objects PlayersControls() {
    Objects controls = ReachableControls();
    std::erase_if(controls, [](const auto& control) { return IsDevelopers(*control); });
    return controls;
}

bool IsPlayersPoint(Vec2 point) {
    const Handle<GameObject> hit = Interface::HitTest(point);
    // A point that hits nothing is allowed. What counts is the object that the touch would hit,
    // not the control it was meant for.
    return !hit || !IsDevelopers(*hit);
}

}  // namespace tarnline::drive
