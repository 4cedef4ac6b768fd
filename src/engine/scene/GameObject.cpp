/*
 * Searches the scene tree and changes its nodes, leaving activation and destruction to World.
 * Scene-wide searches go through WalkObjects, from World's roots in tree order; searches from one
 * object go through Walk, in the direction that its Scope gives. Both take a visitor that ends the
 * walk by answering true, so finding the first match and collecting all of them share one
 * traversal.
 */
#include "engine/scene/GameObject.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

/// Visits the scene's objects in tree order, until `visit` answers true.
template <class Visit>
bool WalkObjects(const std::vector<Transform*>& siblings, Search search, const Visit& visit) {
    for (const Transform* transform : siblings) {
        GameObject& object = *transform->gameObject;
        // Skipping an object skips all below it, so whatever is reached has active ancestors and
        // its own switch is enough to test.
        if (search == Search::ActiveOnly && !object.IsActiveSelf()) continue;
        if (!World::IsSearchable(object)) continue;
        if (visit(object) || WalkObjects(transform->Children(), search, visit)) return true;
    }
    return false;
}

template <class Test>
Handle<GameObject> FindObject(Search search, const Test& test) {
    GameObject* found = nullptr;
    WalkObjects(Service<World>().Roots(), search, [&](GameObject& object) {
        if (test(object)) found = &object;
        return found != nullptr;
    });
    return found;
}

}  // namespace

// Both are defined here because the header only declares Component, and destroying the list of
// components needs the complete type.
GameObject::GameObject() = default;
GameObject::~GameObject() = default;

Handle<GameObject> GameObject::Create(std::string name, Handle<Transform> parent) {
    World& world = Service<World>();
    // The kind of transform is chosen at creation from the parent's: a RectTransform gives a
    // RectTransform, while another kind or no parent gives a plain Transform.
    const ObjectFactory transform = parent.As<RectTransform>() ? &MakeObject<RectTransform> : &MakeObject<Transform>;
    GameObject& object = world.CreateDormant(std::move(name), transform, parent.Get());
    if (parent) {
        // Copied once. A root keeps the default layer.
        object.layer = parent->gameObject->layer;
        world.Refresh(object);
    } else {
        world.Admit({&object});
    }
    return &object;
}

Handle<GameObject> GameObject::Find(std::string_view name, Search search) {
    return FindObject(search, [name](const GameObject& object) { return object.name == name; });
}

Handle<GameObject> GameObject::FindWithTag(std::string_view tag) {
    return FindObject(Search::ActiveOnly, [tag](const GameObject& object) { return object.tag == tag; });
}

std::vector<Handle<GameObject>> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<Handle<GameObject>> found;
    WalkObjects(Service<World>().Roots(), Search::ActiveOnly, [&](GameObject& object) {
        if (object.tag == tag) found.emplace_back(&object);
        // Answering false keeps the walk going, so that it collects every match.
        return false;
    });
    return found;
}

std::string GameObject::Path() const {
    const Handle<Transform> parent = transform->Parent();
    // Recurses up to the root, which gives its bare name: "Play" below "Menu" below "Canvas"
    // becomes "Canvas/Menu/Play".
    return parent ? parent->gameObject->Path() + "/" + name : name;
}

void GameObject::Describe(Fields& fields) {
    fields("name", name)("active", activeSelf)("tag", tag)("layer", layer);
    fields.Action("SetActive", this, &GameObject::SetActive);
}

void GameObject::SetActive(bool active) {
    // A dying object keeps its switch as it is, so a hook that runs during destruction cannot turn
    // it back on.
    if (active == activeSelf || dying) return;
    activeSelf = active;
    Service<World>().Refresh(*this);
}

void GameObject::SurviveSceneChanges() {
    GameObject& root = *transform->Root().gameObject;
    // Residence is read and set at the root, whichever object of the tree was asked. A dormant
    // tree stays dormant.
    if (root.residence == Residence::Scene) root.residence = Residence::Survivor;
}

Component& GameObject::AddComponent(ObjectFactory factory) {
    return Service<World>().AddComponent(*this, factory);
}

template <class Visit>
bool GameObject::Walk(Scope scope, const Visit& visit) const {
    // The starting object's components are visited whatever its own switch says; with
    // ActiveChildren, only the children's switches are tested.
    for (const auto& component : components) {
        if (visit(*component)) return true;
    }
    if (scope == Scope::Self) return false;
    if (scope == Scope::Parents) return transform->Parent() && transform->Parent()->gameObject->Walk(scope, visit);

    for (const Transform* child : transform->Children()) {
        const GameObject& object = *child->gameObject;
        // A living object hides its dying children from a search. From a dying object they are
        // still visited, so that its components can reach what is below them during teardown.
        if (object.dying && !dying) continue;
        if ((object.activeSelf || scope == Scope::AllChildren) && object.Walk(scope, visit)) return true;
    }
    return false;
}

Component* GameObject::FindFirst(Scope scope, TypeTest test) const {
    Component* found = nullptr;
    Walk(scope, [&](Component& component) {
        // A destroyed component may still be in the list, as its memory outlasts it, so being
        // alive is tested as well as the type.
        if (component.IsAlive() && test(component)) found = &component;
        return found != nullptr;
    });
    return found;
}

std::vector<Component*> GameObject::FindAll(Scope scope, TypeTest test) const {
    std::vector<Component*> found;
    Walk(scope, [&](Component& component) {
        if (component.IsAlive() && test(component)) found.push_back(&component);
        return false;
    });
    return found;
}

Component* GameObject::FindFirstInScene(Search search, TypeTest test) {
    // The component found serves here as a yes or no for its object; the next line searches that
    // object again to get the component itself.
    const auto holder = FindObject(search, [test](const GameObject& object) { return object.FindComponent(test); });
    return holder ? holder->FindComponent(test) : nullptr;
}

std::vector<Component*> GameObject::FindAllInScene(Search search, TypeTest test) {
    std::vector<Component*> found;
    WalkObjects(Service<World>().Roots(), search, [&](const GameObject& object) {
        // Self is enough, because WalkObjects visits the descendants in turn. A deeper scope would
        // list their components more than once.
        for (Component* component : object.FindAll(Scope::Self, test)) found.push_back(component);
        return false;
    });
    return found;
}

void Destroy(Handle<GameObject> object) {
    if (object) Service<World>().Destroy({object.Get()});
}

void Destroy(Handle<Component> component) {
    if (component) Service<World>().Destroy(*component);
}

}  // namespace engine
