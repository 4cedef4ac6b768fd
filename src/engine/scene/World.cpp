/*
 * Owns the game objects and takes their components from waking to burial. A change of activity has
 * two steps: UpdateActivity records the new state of a tree and lists its components in changed,
 * then Settle runs their hooks. A newly live component waits in starting for RunStarts, and then
 * joins the hooked lists that Run walks. Destroy runs the farewell hooks and empties the handles
 * at once, but leaves the memory to Sweep, so raw pointers held by a running loop stay valid until
 * then.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject& World::CreateDormant(std::string name, ObjectFactory transform, Transform* parent) {
    GameObject& object = *objects.emplace_back(std::unique_ptr<GameObject>(new GameObject));
    object.worldIndex = objects.size() - 1;
    object.name = std::move(name);
    object.transform = static_cast<Transform*>(&AddComponent(object, transform));
    // AddComponent handed out object.transform while it was still unset, so the transform is
    // pointed at itself here.
    object.transform->transform = object.transform;
    object.transform->Link(parent);
    return object;
}

Component& World::AddComponent(GameObject& object, ObjectFactory factory) {
    if (object.dying) throw std::logic_error("a destroyed object takes no new component");
    Component& component = *object.components.emplace_back(static_cast<Component*>(factory().release()));
    component.factory = factory;
    component.gameObject = &object;
    component.transform = object.transform;
    Settle(component);
    return component;
}

bool World::IsSearchable(const GameObject& object) {
    return !object.dying && (object.transform->parent || object.residence != GameObject::Residence::Dormant);
}

namespace {

void CountBelow(const Transform& transform, World::Tally& tally) {
    ++tally.objects;
    tally.components += transform.gameObject->Components().size();
    for (const Transform* child : transform.Children()) CountBelow(*child, tally);
}

}  // namespace

World::Tally World::CountAll() const {
    Tally tally{.objects = objects.size()};
    for (const auto& object : objects) tally.components += object->Components().size();
    return tally;
}

World::Tally World::CountTree(const Transform& root) {
    Tally tally;
    CountBelow(root, tally);
    return tally;
}

void World::Admit(const Objects& admitted) {
    // Hooks run by SettleChanged may come back here, so the list works as a stack: a nested call
    // that starts at 3 appends from there and cuts back to 3.
    const size_t first = changed.size();
    for (GameObject* object : admitted) {
        object->residence = GameObject::Residence::Scene;
        UpdateActivity(*object);
    }
    SettleChanged(first);
}

void World::Refresh(GameObject& object) {
    if (Transform* parent = object.transform->parent) parent->OnChildrenChanged();
    const size_t first = changed.size();
    UpdateActivity(object);
    SettleChanged(first);
}

// The whole tree learns its state before the first hook runs, so that no hook sees half of a change.
void World::UpdateActivity(GameObject& object) {
    const Transform* parent = object.transform->parent;
    const bool above =
        parent ? parent->gameObject->activeInHierarchy : object.residence != GameObject::Residence::Dormant;
    const bool active = above && object.activeSelf && !object.dying;
    // The state of what lies below depends on this one, so an unchanged state ends the walk.
    if (active == object.activeInHierarchy) return;

    object.activeInHierarchy = active;
    for (const auto& component : object.components) {
        if (!active) component->StopAllCoroutines();
        changed.push_back(component.get());
    }
    for (const Transform* child : object.transform->children) UpdateActivity(*child->gameObject);
}

void World::SettleChanged(size_t first) {
    for (size_t i = first, end = changed.size(); i < end; ++i) Settle(*changed[i]);
    changed.resize(first);
}

void World::Settle(Component& component) {
    const auto isPresent = [&] { return component.gameObject->activeInHierarchy && !component.dying; };
    if (component.stage == Component::Stage::Asleep && isPresent()) {
        // Waking keeps a Settle that Awake itself sets off from calling Awake again.
        component.stage = Component::Stage::Waking;
        Guarded(&component, "Awake", [&] { component.Awake(); });
        component.stage = Component::Stage::Awake;
    }

    const bool live = component.stage >= Component::Stage::Awake && component.enabled && isPresent();
    if (live == component.live) return;
    // Set before the hooks, so that a nested Settle compares with the new state and does not
    // repeat them.
    component.live = live;
    if (live) {
        // The frame hooks wait for the first Start; a component that is enabled again later joins
        // them at once.
        if (component.stage == Component::Stage::Started) {
            Enlist(component);
        } else {
            starting.emplace_back(&component);
        }
        Guarded(&component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        for (const auto& subscription : component.subscriptions) subscription->End();
        component.subscriptions.clear();
        Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void World::Enlist(Component& component) {
    for (size_t hook = 0; hook < hooked.size(); ++hook) {
        // The listed flag keeps a component that was switched off and on between two runs from
        // being entered twice.
        if (component.unused[hook] || std::exchange(component.listed[hook], true)) continue;
        hooked[hook].emplace_back(&component);
    }
}

void World::RunStarts() {
    // What a start creates or enables is started in this pass too.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // A component switched off and on before its start is in the list twice, and the stage
        // check starts it once.
        if (!component || !component->live || component->stage == Component::Stage::Started) continue;
        component->stage = Component::Stage::Started;
        Enlist(*component);
        Guarded(component, "Start", [&] { component->Start(); });
    }
    starting.clear();
}

// Runs one hook over the list and closes its gaps on the way. Entries added meanwhile lie past
// count and wait for the next run: with 5 entries, 2 dropped and 1 added, kept is 3, and erasing
// places 3 and 4 leaves 4.
void World::Run(Component::FrameHook hook, void (Component::*method)(), const char* name) {
    std::vector<Handle<Component>>& list = hooked[hook];
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i].Get();
        if (!component) continue;
        if (component->live) Guarded(component, name, [&] { (component->*method)(); });
        // Destroyed components stay in memory until Sweep, so this may read one that its own hook
        // has destroyed.
        component->listed[hook] = component->live && !component->unused[hook];
        if (component->listed[hook]) list[kept++] = list[i];
    }
    list.erase(list.begin() + static_cast<ptrdiff_t>(kept), list.begin() + static_cast<ptrdiff_t>(count));
}

void World::AnnouncePause(bool paused) {
    for (const Handle<Component>& component : FindObjectsOfType<Component>()) {
        if (component) Guarded(component.Get(), "OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
}

void World::AnnounceQuit() {
    for (const Handle<Component>& component : FindObjectsOfType<Component>()) {
        if (component) Guarded(component.Get(), "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
    }
}

void World::Condemn(GameObject& object, Objects& condemned) {
    if (std::exchange(object.dying, true)) return;
    object.activeInHierarchy = false;
    condemned.push_back(&object);
    for (const Transform* child : object.transform->children) Condemn(*child->gameObject, condemned);
}

// Goes in full passes: the components are marked first, then switched off, then told of their end,
// and handles to them are emptied last, so farewell hooks can still reach their neighbours. One
// that never began to wake gets no OnDestroy.
void World::Bury(const std::vector<Component*>& components) {
    for (Component* component : components) {
        component->dying = true;
        component->StopAllCoroutines();
    }
    for (Component* component : components) Settle(*component);
    for (Component* component : components) {
        if (component->stage != Component::Stage::Asleep)
            Guarded(component, "OnDestroy", [&] { component->OnDestroy(); });
    }
    for (Component* component : components) component->Retire();
}

void World::Destroy(const Objects& doomed) {
    Objects condemned;
    for (GameObject* object : doomed) Condemn(*object, condemned);

    std::vector<Component*> components;
    for (const GameObject* object : condemned) {
        for (const auto& component : object->components) {
            if (!component->dying) components.push_back(component.get());
        }
    }
    Bury(components);

    for (GameObject* object : condemned) {
        const Transform* parent = object->transform->parent;
        // Only the top of a condemned tree is unlinked; the links inside it stay as they are.
        if (!parent || !parent->gameObject->dying) object->transform->Unlink();
        object->Retire();
        deadObjects.push_back(object);
    }
}

void World::Destroy(Component& component) {
    if (&component == component.transform) {
        throw std::logic_error("a transform goes only with its object: destroy its gameObject");
    }
    if (component.dying) return;
    deadComponents.push_back(&component);
    Bury({&component});
}

bool World::DestroyRoots(GameObject::Residence residence) {
    Objects doomed;
    for (const Transform* root : roots) {
        if (root->gameObject->residence == residence) doomed.push_back(root->gameObject);
    }
    Destroy(doomed);
    return !doomed.empty();
}

// These go round again for whatever the farewell hooks have made.
void World::ClearScene() {
    while (DestroyRoots(GameObject::Residence::Scene)) continue;
}

// Each round stops at the first residence with roots left, so survivors go after the scene, and
// whatever a hook adds to the scene goes before the remaining residences.
void World::ClearAll() {
    using enum GameObject::Residence;
    while (DestroyRoots(Scene) || DestroyRoots(Survivor) || DestroyRoots(Dormant)) continue;
}

void World::Sweep() {
    // Components go before objects, since freeing an object frees its components and would leave
    // these pointers dangling.
    for (Component* component : deadComponents) {
        std::erase_if(component->gameObject->components, [&](const auto& owned) { return owned.get() == component; });
    }
    deadComponents.clear();

    for (GameObject* object : deadObjects) {
        const size_t index = object->worldIndex;
        // The last object fills the gap: removing index 1 of 4 objects moves the one at 3 to 1 and
        // records its new index.
        std::swap(objects[index], objects.back());
        objects[index]->worldIndex = index;
        objects.pop_back();
    }
    deadObjects.clear();
}

}  // namespace engine
