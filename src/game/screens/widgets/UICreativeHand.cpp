/*
 * Dips the hand's scale to three quarters and back for each press, always relative to the scale it
 * woke with.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/screens/widgets/Swell.h"

namespace tarnline {

/// A hand that shows the presses in a recording. It starts unseen.
class UICreativeHand : public Component {
public:
    void Describe(Fields& fields) override { fields.Action("MouseDown", this, &UICreativeHand::MouseDown); }

    void MouseDown() {
        // A quick second press replaces the first, and still returns to `initialScale`, however
        // small the hand was at that moment.
        tween::Kill(transform);
        Swell(transform, initialScale, initialScale * pressedScale, pressSeconds, Ease::OutCirc, Ease::InCirc);
    }

private:
    static constexpr float pressedScale = 0.75f;
    static constexpr float pressSeconds = 0.13f;

    void Awake() override {
        initialScale = transform->LocalScale();
        // Only the alpha is cleared, so the object stays active.
        ExtensionMethods::AddComponentIfMissing<CanvasGroup>(Handle(gameObject))->alpha = 0;
    }

    Vec3 initialScale{1};
};

CONTENT_TYPE(UICreativeHand);

}  // namespace tarnline
