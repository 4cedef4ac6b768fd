#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Service.h"

namespace engine {

/// Owns every game object, and calls the components' hooks. Game code has no need of it.
class World {
public:
    using Objects = std::vector<GameObject*>;

    /// A new object that does not wake until it is admitted, or refreshed under a live parent.
    GameObject& CreateDormant(std::string name, ObjectFactory transform, Transform* parent);
    Component& AddComponent(GameObject& object, ObjectFactory factory);

    /// Brings dormant roots into the scene, and wakes them in order.
    void Admit(const Objects& objects);

    /// Calls the hooks that a change of the object's switch or parent has made due.
    void Refresh(GameObject& object);
    /// Calls the hooks that the component's own state has made due.
    void Settle(Component& component);

    /// All are disabled before any is destroyed, and all handles hold until the last hook has run.
    void Destroy(const Objects& objects);
    void Destroy(Component& component);
    /// Destroys what does not survive a scene change.
    void ClearScene();
    void ClearAll();

    void RunStarts();
    void RunFixedUpdates() { Run(Component::fixedUpdate, &Component::FixedUpdate, "FixedUpdate"); }
    void RunUpdates() { Run(Component::update, &Component::Update, "Update"); }
    void RunLateUpdates() { Run(Component::lateUpdate, &Component::LateUpdate, "LateUpdate"); }
    void AnnouncePause(bool paused);
    void AnnounceQuit();

    /// Frees what was destroyed. Never call it from inside game code.
    void Sweep();

    /// Dormant roots are among them.
    const std::vector<Transform*>& Roots() const { return roots; }
    static bool IsSearchable(const GameObject& object);
    struct Tally {
        size_t objects = 0;
        size_t components = 0;
    };
    /// All objects in memory and their components, templates included.
    Tally CountAll() const;
    /// The object and all below it.
    static Tally CountTree(const Transform& root);

private:
    friend class Transform;

    void Run(Component::FrameHook hook, void (Component::*method)(), const char* name);
    void Enlist(Component& component);
    void UpdateActivity(GameObject& object);
    void SettleChanged(size_t first);
    void Condemn(GameObject& object, Objects& condemned);
    void Bury(const std::vector<Component*>& components);
    bool DestroyRoots(GameObject::Residence residence);

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Transform*> roots;
    std::vector<Handle<Component>> starting;
    /// A disabled component leaves its lists when they are next walked.
    std::array<std::vector<Handle<Component>>, Component::frameHookCount> hooked;
    /// A stack of the components that await `Settle`: a hook may switch more objects.
    std::vector<Component*> changed;
    std::vector<GameObject*> deadObjects;
    std::vector<Component*> deadComponents;
};

}  // namespace engine
