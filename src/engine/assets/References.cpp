/*
 * Turns the references written in content into objects and components of the tree being built. The
 * text before a colon is a path, walked one step at a time from a start that the context decides;
 * the text after it is a component's key. That key is looked up in the table that the tree's
 * scopes point to, then by type on the object itself.
 */
#include "engine/assets/References.h"

#include <fmt/format.h>

#include "engine/scene/Transform.h"

namespace engine {
namespace {

using Objects = std::vector<GameObject*>;

// "Body/Wheel" gives "Body" and leaves "Wheel". On the last step there is no slash to drop, and
// the min keeps the cut within the text.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
}

void CollectNamed(GameObject& object, std::string_view name, Objects& found) {
    if (object.name == name) found.push_back(&object);
    for (const Transform* child : object.transform->Children()) CollectNamed(*child->gameObject, name, found);
}

/// The one object of that name below `roots`. Null when there is none.
GameObject* FindUnique(const Objects& roots, std::string_view name, const Data& where) {
    Objects found;
    for (GameObject* root : roots) CollectNamed(*root, name, found);
    if (found.size() > 1) {
        where.Fail(fmt::format("\"{}\" is ambiguous: both {} and {}", name, found[0]->Path(), found[1]->Path()));
    }
    return found.empty() ? nullptr : found.front();
}

/// Where a path begins. Takes from `path` what it has used.
GameObject* FindStart(std::string_view& path, const Data& where, const ReadContext& context) {
    if (path.starts_with("//")) {
        path.remove_prefix(2);
        const std::string_view name = TakeStep(path);
        // The nearest scope that has the name wins, so a prefab's own object hides one of the same
        // name in the file that uses it. Two matches are an error only within one scope.
        for (const Scope* scope = context.scope; scope; scope = scope->outer) {
            if (GameObject* found = FindUnique(scope->roots, name, where)) return found;
        }
        return nullptr;
    }
    if (!path.starts_with('/')) return context.origin;

    path.remove_prefix(1);
    // In a prefab "/" already stands for its single root, so "/Wheel" is a child of that root. In
    // a scene the first step picks the root, so "/Car/Wheel" starts at Car.
    if (!context.scope->isScene) return context.scope->roots.front();
    const auto root = std::ranges::find(context.scope->roots, TakeStep(path), &GameObject::name);
    return root == context.scope->roots.end() ? nullptr : *root;
}

}  // namespace

GameObject& FindObjectAt(std::string_view path, const Data& where, const ReadContext& context) {
    if (!context.origin) where.Fail("only a scene or a prefab can refer to an object; use {prefab: path}");
    std::string_view rest = path;
    GameObject* object = FindStart(rest, where, context);
    while (object && !rest.empty()) {
        const std::string_view step = TakeStep(rest);
        // An empty step comes from a double slash inside a path: "Body//Wheel" searches Body and
        // everything below it for the one Wheel.
        if (step.empty()) {
            object = FindUnique({object}, TakeStep(rest), where);
        } else if (step != ".") {
            const Handle<Transform> next = step == ".." ? object->transform->Parent() : object->transform->Find(step);
            object = next ? next->gameObject : nullptr;
        }
    }
    if (!object) where.Fail(fmt::format("there is no object \"{}\" as seen from {}", path, context.origin->Path()));
    return *object;
}

const ContentType& ComponentTypeOf(std::string_view key, const Data& where) {
    const std::string_view name = key.substr(0, key.find('#'));
    const ContentType* type = ContentType::Find(name);
    if (!type || !type->isComponent) {
        throw ContentError(fmt::format("{}: expected the name of a component, found \"{}\"", where.Where(), name));
    }
    return *type;
}

Component* FindComponentByKey(const GameObject& object, const std::string& key, const Data& where, const Scope& scope) {
    const ContentType& type = ComponentTypeOf(key, where);
    if (const auto found = scope.keys->find({&object, key}); found != scope.keys->end()) return found->second;
    // A labelled key must have been written as such. Falling back to the type could return the
    // component of another label.
    return key == type.name ? object.FindComponent(type.test) : nullptr;
}

Object* detail::ReadReference(const Data& data, const ReadContext& context, TypeTest test, const std::type_info& type) {
    // A map describes a template in place and can carry no key, so its text counts as empty.
    const std::string_view text = data.IsMap() ? "" : std::string_view(data.Text());
    const size_t colon = text.find(':');
    GameObject& object =
        data.IsMap() ? *Resources::Template(data, "") : FindObjectAt(text.substr(0, colon), data, context);

    Object* target = nullptr;
    if (colon != std::string_view::npos) {
        const std::string key(text.substr(colon + 1));
        target = FindComponentByKey(object, key, data, *context.scope);
        if (!target) data.Fail(fmt::format("{} has no {}", object.Path(), key));
    } else {
        target = test(object) ? static_cast<Object*>(&object) : object.FindComponent(test);
    }
    // A component found by its key may still be of another type than the field wants, so the test
    // is needed here too.
    if (!target || !test(*target)) data.Fail(fmt::format("{} has no {}", object.Path(), TypeName(type)));
    return target;
}

}  // namespace engine
