// Props for the drift circle. They react only to the drifting car.

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Animator.h"
#include "game/garage/drift/CarController.h"

namespace tarnline::ballrewarded {
namespace {

bool IsTheCar(const Collider& collider) {
    return static_cast<bool>(collider.GetComponentInParent<CarController>());
}

/// A call bound in the scene, whose argument is a point that is known only when it runs.
struct PointCall {
    Handle<Component> on;
    std::string call;

    void Describe(Fields& fields) {
        fields("on", on)("call", call);
        fields.Check(on && Fields(*on).FindAction(call), "needs a component `on`, and one of its actions to `call`");
    }

    void Run(Vec3 point) const {
        const auto argument = engine::Data::Parse(fmt::format("[{}, {}, {}]", point.x, point.y, point.z), call);
        if (on) Fields(*on).FindAction(call)->call(&argument, {}, false);
    }
};

}  // namespace

/// Loose pieces that fly apart when the car drives through, and are cleared away soon after.
class Gate : public Component {
    static constexpr float impulse = 5;
    static constexpr float clearSeconds = 3;

    void Awake() override { rbs = GetComponentsInChildren<Rigidbody>(); }

    void OnTriggerEnter(Collider& other) override {
        if (!IsTheCar(other)) return;
        for (const Handle<Rigidbody>& piece : rbs) {
            const Vec3 away = (piece->transform->Position() - other.transform->Position()) * Vec3(1, 0, 1);
            piece->isKinematic = false;
            piece->AddForce(Normalized(away) * impulse, engine::ForceMode::Impulse);
        }
        Invoke(&Gate::SetActiveFalse, clearSeconds);
    }

    void SetActiveFalse() { gameObject->SetActive(false); }

    std::vector<Handle<Rigidbody>> rbs;
};

/// A zone that runs the scene's calls as the car comes and goes.
class Triggerer : public Component {
public:
    void Describe(Fields& fields) override {
        fields("actionVector3", actionVector3)("action", action)("onTriggerExit", onTriggerExit);
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (!IsTheCar(other)) return;
        for (const PointCall& call : actionVector3) call.Run(transform->Position());
        action();
    }

    void OnTriggerExit(Collider& other) override {
        if (IsTheCar(other)) onTriggerExit();
    }

    /// Given the zone's position.
    std::vector<PointCall> actionVector3;
    Calls action;
    Calls onTriggerExit;
};

/// A spike that a scene opens and closes.
class Spike : public Component {
public:
    static constexpr std::string_view OpenAnimationHashKey = "Open";
    static constexpr std::string_view CloseAnimationHashKey = "Close";

    void Describe(Fields& fields) override {
        fields("_animator", _animator);
        fields.Action("Open", this, &Spike::Open);
        fields.Action("Close", this, &Spike::Close);
    }

private:
    void Open() { _animator->Play(OpenAnimationHashKey); }
    void Close() { _animator->Play(CloseAnimationHashKey); }

    Handle<Animator> _animator;
};

/// Marks a gate on the circle.
class DriftGate : public Component {};

CONTENT_TYPE_NAMED(Gate, "BreakableGate");
CONTENT_TYPE(Triggerer);
CONTENT_TYPE(Spike);
CONTENT_TYPE(DriftGate);

}  // namespace tarnline::ballrewarded
