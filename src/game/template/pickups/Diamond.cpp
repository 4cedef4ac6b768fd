#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/screens/garage/GameScreen.h"
#include "game/template/pickups/InteractionBase.h"

namespace tarnline::runner {

/// Spins until the player takes it, once. Not an interaction: it keeps a flag of its own.
class Diamond : public Component {
public:
    void Describe(Fields& fields) override {
        fields("diamondObject", diamondObject)("rotate", rotate);
        fields.Check(static_cast<bool>(diamondObject), "needs a diamondObject");
    }

private:
    static constexpr float turnSeconds = 2;
    static constexpr float shrinkSeconds = 0.22f;

    void OnEnable() override {
        rotationAnim.Kill();
        scaleAnim.Kill();
        transform->SetLocalScale(Vec3(1));
        if (!rotate) return;
        rotationAnim = tween::LocalRotate(diamondObject, diamondObject->LocalEulerAngles() + Vec3(0, 0, 360),
                                          turnSeconds, Turn::Beyond360)
                           .SetEase(Ease::Linear)
                           .SetLoops(Tween::forever);
    }

    void Start() override { ps = GetComponentInChildren<ParticleSystem>(); }

    void OnTriggerEnter(Collider& other) override {
        if (!IsPlayer(other) || std::exchange(triggered, true)) return;
        rotationAnim.Kill();
        scaleAnim = tween::Scale(diamondObject, 0.0f, shrinkSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
            diamondObject->gameObject->SetActive(false);
        });
        if (ps) ps->Play();
        EventManager::instance->CollectItem(ItemType::DIAMOND);
        // The garage's screen, when one is up: the template's own scene has none.
        if (GameScreen::instance) GameScreen::instance->CollectDiamond(transform->Position());
    }

    void OnDestroy() override {
        rotationAnim.Kill();
        scaleAnim.Kill();
    }

    /// The visible gem, which spins about its own z.
    Handle<Transform> diamondObject;
    bool rotate = true;
    bool triggered = false;
    Handle<ParticleSystem> ps;
    Tween rotationAnim;
    Tween scaleAnim;
};

CONTENT_TYPE(Diamond);

}  // namespace tarnline::runner
