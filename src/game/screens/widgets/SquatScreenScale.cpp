#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace tarnline {

/// Shrinks a block about its pivot on a squat screen, where at its full size it would cover too much of the world.
class SquatScreenScale : public Component {
public:
    void Describe(Fields& fields) override { fields("fullHeight", fullHeight); }

private:
    void Start() override { canvas = GetComponentInParent<Canvas>()->GetComponent<RectTransform>(); }

    void Update() override {
        const Vec3 scale(std::min(1.0f, canvas->Size().y / fullHeight));
        if (scale != transform->LocalScale()) transform->SetLocalScale(scale);
    }

    /// On a canvas lower than this, the block keeps the share of the height that it has here.
    float fullHeight = 1;
    Handle<RectTransform> canvas;
};

CONTENT_TYPE(SquatScreenScale);

}  // namespace tarnline
