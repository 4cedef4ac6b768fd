/*
 * Records the object's parent, position, rotation and scale once, in Start, and writes them back
 * at each OnGameRestart. With `includeChild` set, the direct children are given the same component
 * and restore themselves.
 */
#include "engine/physics/Physics.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/ExtensionMethods.h"

namespace tarnline::runner {

/// Puts its object back where it started when the game restarts.
class TransformSync : public Component {
public:
    void Describe(Fields& fields) override { fields("includeChild", includeChild); }

private:
    void OnEnable() override { Listen(EventManager::OnGameRestart, &TransformSync::Restore); }

    void Start() override {
        parent = transform->Parent();
        position = transform->Position();
        rotation = transform->EulerAngles();
        scale = transform->LocalScale();
        if (!includeChild) return;
        for (const Transform* child : transform->Children()) {
            // An added component has `includeChild` off, so the spread ends at the direct
            // children.
            ExtensionMethods::AddComponentIfMissing<TransformSync>(child->gameObject);
        }
    }

    void Restore() {
        // The parent goes first because the scale is local: under another parent the same numbers
        // would give another size.
        if (parent) transform->SetParent(parent);
        transform->SetEulerAngles(rotation);
        transform->SetLocalScale(scale);
        Physics::Teleport(transform, position);
    }

    bool includeChild = false;
    Handle<Transform> parent;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1};
};

CONTENT_TYPE(TransformSync);

}  // namespace tarnline::runner
