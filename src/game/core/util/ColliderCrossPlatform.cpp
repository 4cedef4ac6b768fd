#include "engine/physics/Collider.h"
#include "game/Prelude.h"

namespace tarnline {

/// Gives the box collider of its object another size, when a scene calls for it.
class ColliderCrossPlatform : public Component {
public:
    void Describe(Fields& fields) override {
        fields("size", size);
        fields.Action("SetSize", this, &ColliderCrossPlatform::SetSize);
    }

    void SetSize() {
        const auto collider = GetComponent<BoxCollider>();
        if (!collider) return Log::Error("!!!!!!");
        collider->SetSize(size);
    }

private:
    Vec3 size{1};
};

CONTENT_TYPE(ColliderCrossPlatform);

}  // namespace tarnline
