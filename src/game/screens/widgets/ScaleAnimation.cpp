#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"

namespace tarnline {

/// Breathes between a scale of 1 and `max`.
class ScaleAnimation : public Component {
public:
    void Describe(Fields& fields) override { fields("max", max)("time", time); }

private:
    void OnEnable() override {
        BreatheIn();
        // A change of scene kills every tween, and the interface lives on.
        Listen(EventManager::OnSceneLoadedUnique, &ScaleAnimation::BreatheIn);
    }
    void OnDisable() override { scaleAnim.Kill(); }

    void BreatheIn() { ScaleTo(max); }

    void ScaleTo(float scale) {
        scaleAnim.Kill();
        scaleAnim = tween::Scale(transform, scale, time).SetEase(Ease::Linear).OnComplete(this, [this] {
            const float reached = transform->LocalScale().x;
            ScaleTo(reached == 1 ? max : reached == max ? 1 : reached);
        });
    }

    float max = 1.1f;
    /// The seconds of each way.
    float time = 1;
    Tween scaleAnim;
};

CONTENT_TYPE(ScaleAnimation);

}  // namespace tarnline
