#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Types.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Object.h"

namespace engine {

class Component;
class Transform;

/// Whether a search also looks at inactive objects. Every search sees disabled components.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene tree: a name, a transform and components.
class GameObject final : public Object {
public:
    /// A new, active object, at its parent's origin. Below a rectangle of the interface it is a rectangle too.
    static Handle<GameObject> Create(std::string name, Handle<Transform> parent = {});

    /// The first object of the scene with that name or tag, in tree order.
    static Handle<GameObject> Find(std::string_view name, Search search = Search::ActiveOnly);
    static Handle<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Handle<GameObject>> FindAllWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& Name() const override { return name; }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    void Describe(Fields& fields) override;

    /// This object's own switch, whatever its parents' say.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Wakes, enables or disables the components below, before it returns.
    void SetActive(bool active);

    /// Makes the whole tree of this object outlive scene changes. A child that is set free keeps the property.
    void SurviveSceneChanges();

    /// The component wakes at once if the object is active.
    template <class T>
    Handle<T> AddComponent() {
        return static_cast<T*>(&AddComponent(&MakeObject<T>));
    }
    Component& AddComponent(ObjectFactory factory);

    /// The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    Handle<T> GetComponent() const {
        return Cast<T>(FindFirst(Scope::Self, &IsA<T>));
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return Cast<T>(FindAll(Scope::Self, &IsA<T>));
    }
    /// This object first, then upwards, active or not.
    template <class T>
    Handle<T> GetComponentInParent() const {
        return Cast<T>(FindFirst(Scope::Parents, &IsA<T>));
    }
    /// This object first, then downwards in tree order.
    template <class T>
    Handle<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Cast<T>(FindFirst(Below(search), &IsA<T>));
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Cast<T>(FindAll(Below(search), &IsA<T>));
    }

    template <class T>
    static Handle<T> FindComponent(Search search) {
        return Cast<T>(FindFirstInScene(search, &IsA<T>));
    }
    template <class T>
    static std::vector<Handle<T>> FindComponents(Search search) {
        return Cast<T>(FindAllInScene(search, &IsA<T>));
    }

    /// For a type that is known only at run time.
    Component* FindComponent(TypeTest test) const { return FindFirst(Scope::Self, test); }
    static Component* FindFirstInScene(Search search, TypeTest test);

    std::string name;
    std::string tag;
    Layer layer;
    /// Never null. Its memory lasts as long as this object's.
    Transform* transform = nullptr;

private:
    friend class Transform;
    friend class World;

    enum class Scope { Self, Parents, ActiveChildren, AllChildren };

    /// Where a root stands. A dormant tree is a template or still being built: it never wakes, and no search sees it.
    enum class Residence { Dormant, Scene, Survivor };

    GameObject();

    static Scope Below(Search search) {
        return search == Search::ActiveOnly ? Scope::ActiveChildren : Scope::AllChildren;
    }
    template <class Visit>
    bool Walk(Scope scope, const Visit& visit) const;
    Component* FindFirst(Scope scope, TypeTest test) const;
    std::vector<Component*> FindAll(Scope scope, TypeTest test) const;
    static std::vector<Component*> FindAllInScene(Search search, TypeTest test);

    template <class T>
    static Handle<T> Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static std::vector<Handle<T>> Cast(const std::vector<Component*>& found) {
        std::vector<Handle<T>> handles;
        handles.reserve(found.size());
        for (Component* component : found) handles.push_back(Cast<T>(component));
        return handles;
    }

    std::vector<std::unique_ptr<Component>> components;
    size_t worldIndex = 0;
    Residence residence = Residence::Dormant;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;
};

/// Disables and destroys the object with all below it. Handles to them are empty on return; their memory lasts until
/// the end of the frame, so the caller may be one of them. An empty handle is ignored.
void Destroy(Handle<GameObject> object);

/// The same for one component. Its object stays.
void Destroy(Handle<Component> component);

/// The first component of that type in the scene, in tree order. Too slow for every frame.
template <class T>
Handle<T> FindObjectOfType(Search search = Search::ActiveOnly) {
    return GameObject::FindComponent<T>(search);
}

template <class T>
std::vector<Handle<T>> FindObjectsOfType(Search search = Search::ActiveOnly) {
    return GameObject::FindComponents<T>(search);
}

}  // namespace engine
