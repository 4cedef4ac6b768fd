/*
 * Clones a tree of game objects in two passes: CopyTree creates the objects and components and
 * pairs them with their originals, then CopyFields fills in the settings. Copy runs both on a
 * dormant root, and after that admits the root to the world, moves it under its parent and
 * restores its active state.
 */
#include "engine/scene/Instantiate.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Service.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class Copier {
public:
    GameObject& CopyTree(GameObject& original, Transform* parent) {
        GameObject& copy = Service<World>().CreateDormant(original.name, original.transform->Factory(), parent);
        Pair(original, copy);
        for (const auto& component : original.Components()) {
            // A destroyed component stays in the list until the world sweeps, so it is passed over
            // here.
            if (!component->IsAlive()) continue;
            const bool isTransform = component.get() == original.transform;
            // CreateDormant has already made the transform, so it is paired and not added a second
            // time.
            Pair(*component, isTransform ? *copy.transform : copy.AddComponent(component->Factory()));
        }
        for (const Transform* child : original.transform->Children()) CopyTree(*child->gameObject, copy.transform);
        return copy;
    }

    void CopyFields() {
        // The remap must be complete by now, since a field may refer to an object that was created
        // after its owner.
        for (const auto& [original, copy] : pairs) Fields(*copy).CopyFrom(Fields(*original), remap);
        for (const auto& [original, copy] : pairs) copy->OnLoaded();
    }

    Object* CopyOf(const Object& original) const { return remap.at(&original); }

private:
    void Pair(Object& original, Object& copy) {
        pairs.emplace_back(&original, &copy);
        remap.emplace(&original, &copy);
    }

    std::vector<std::pair<Object*, Object*>> pairs;
    Remap remap;
};

}  // namespace

Handle<Object> detail::Copy(GameObject& root, const Object& wanted, Transform* parent,
                            const std::optional<WorldPose>& pose) {
    // Built apart from its parent, which may lie inside the tree that is being copied.
    Copier copier;
    GameObject& copy = copier.CopyTree(root, nullptr);
    copier.CopyFields();
    const Handle<Object> result = copier.CopyOf(wanted);

    // The copy takes its place while switched off, so that it wakes in its final pose.
    const bool active = copy.IsActiveSelf();
    copy.SetActive(false);
    Service<World>().Admit({&copy});
    copy.transform->SetParent(parent, Keep::LocalPose);
    if (pose) {
        copy.transform->SetPosition(pose->position);
        copy.transform->SetRotation(pose->rotation);
    }
    copy.SetActive(active);
    return result;
}

}  // namespace engine
