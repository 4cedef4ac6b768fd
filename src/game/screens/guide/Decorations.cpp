#include "engine/tween/TransformTweens.h"
#include "game/Prelude.h"

namespace tarnline {

/// A pointing hand that swells and shrinks.
class TutorialHand : public Component {
public:
    void Describe(Fields& fields) override { fields("offset", offset); }

    void DoMove(Vec3 pos) { transform->SetLocalPosition(pos - offset); }

private:
    static constexpr float growth = 1.5f;
    static constexpr float seconds = 1;

    void OnEnable() override {
        tween::Scale(transform, transform->LocalScale() * growth, seconds).SetLoops(Tween::forever, Loop::Yoyo);
    }

    void OnDisable() override {
        tween::Kill(transform);
        transform->SetLocalScale(Vec3(1));
    }

    Vec3 offset;
};

/// A marker that breathes between wide and tall.
class TutorialAnimation : public Component {
    static constexpr Vec2 wide{125, 40};
    static constexpr Vec2 tall{60, 75};
    static constexpr float seconds = 1.25f;

    void OnEnable() override { Expand(); }
    // Killed on disable, not only when destroyed: enabling it again would start a second breath beside the first.
    void OnDisable() override { breath.Kill(); }

    void Expand() { Resize(wide).OnComplete(this, &TutorialAnimation::Constrict); }
    void Constrict() { Resize(tall).OnComplete(this, &TutorialAnimation::Expand); }

    Tween Resize(Vec2 size) {
        return breath = tween::SizeDelta(GetComponent<RectTransform>(), size, seconds).SetEase(Ease::OutCubic);
    }

    Tween breath;
};

CONTENT_TYPE(TutorialHand);
CONTENT_TYPE(TutorialAnimation);

}  // namespace tarnline
