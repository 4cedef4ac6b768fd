#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/Prelude.h"
#include "game/race/car/Axis.h"

namespace tarnline {

/// A prop that moves by itself without end. Enabling it again starts a new cycle from where it stands.
class SceneModule : public Component {
protected:
    void Run(Tween next) {
        running.Kill();
        running = next;
    }

private:
    void OnDestroy() override { running.Kill(); }

    Tween running;
};

/// Fades its material to and fro between two colours.
class ColorModule : public SceneModule {
public:
    void Describe(Fields& fields) override {
        fields("startColor", startColor)("endColor", endColor)("speed", speed)("delay", delay);
    }

private:
    void OnEnable() override { Fade(true); }

    void Fade(bool toEnd) {
        const auto material = GetComponent<MeshRenderer>()->OwnMaterial();
        Run(tween::To(material, material->color, toEnd ? endColor : startColor, speed)
                .SetEase(Ease::Linear)
                .SetDelay(std::exchange(delay, 0))
                .OnComplete(this, [this, toEnd] { Fade(!toEnd); }));
    }

    Color startColor;
    Color endColor;
    /// The seconds of each fade.
    float speed = 0.5f;
    /// Before the very first.
    float delay = 0;
};

/// Moves to and fro along an axis of the world.
class MoveModule : public SceneModule {
public:
    void Describe(Fields& fields) override {
        fields("moveAxis", moveAxis)("easing", easing)("time", time)("moveDistance", moveDistance);
    }

private:
    void OnEnable() override {
        Move(transform->Position(), transform->Position() + WithAxis({}, moveAxis, moveDistance));
    }

    void Move(Vec3 from, Vec3 to) {
        transform->SetPosition(from);
        Run(tween::Move(transform, to, time).SetEase(easing).OnComplete(this, [this, from, to] { Move(to, from); }));
    }

    Axis moveAxis = Axis::X;
    Ease easing = Ease::Linear;
    /// The seconds of each leg.
    float time = 1;
    float moveDistance = 2;
};

/// Turns about one axis.
class RotateModule : public SceneModule {
public:
    void Describe(Fields& fields) override {
        fields("rotateObj", rotateObj)("rotateAxis", rotateAxis)("direction", direction)("local", local);
        fields("easing", easing)("time", time);
    }

private:
    void OnEnable() override {
        if (!rotateObj) rotateObj = transform;
        const Vec3 angles = local ? rotateObj->LocalEulerAngles() : rotateObj->EulerAngles();
        const auto rotate = local ? tween::LocalRotate : tween::Rotate;
        Run(rotate(rotateObj, WithAxis(angles, rotateAxis, static_cast<float>(direction) * 360), time, Turn::Beyond360)
                .SetEase(easing)
                .SetLoops(Tween::forever));
    }

    /// Its own object, when left out.
    Handle<Transform> rotateObj;
    Axis rotateAxis = Axis::Y;
    int direction = 1;
    bool local = false;
    Ease easing = Ease::Linear;
    /// The seconds of each turn.
    float time = 1;
};

/// Swells and shrinks.
class ScaleModule : public SceneModule {
public:
    void Describe(Fields& fields) override { fields("scaleConstant", scaleConstant)("scaleTime", scaleTime); }

private:
    void OnEnable() override {
        Run(tween::Scale(transform, transform->LocalScale() * scaleConstant, scaleTime)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::forever, Loop::Yoyo));
    }

    float scaleConstant = 1;
    /// The seconds of each half.
    float scaleTime = 1;
};

/// Spins while its child rocks, as a fairground bull does.
class Bull : public SceneModule {
public:
    void Describe(Fields& fields) override {
        fields("bull", bull)("rotateAngle", rotateAngle);
        fields("rotateMultiplier", rotateMultiplier)("rotateVector", rotateVector);
    }

private:
    static constexpr float rockSeconds = 0.75f;

    void OnEnable() override {
        Run(tween::LocalRotate(bull, rotateAngle, rockSeconds)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::forever, Loop::Yoyo));
    }

    void Update() override { transform->Rotate(rotateVector * (rotateMultiplier * Time::Delta())); }

    Handle<Transform> bull;
    Vec3 rotateAngle;
    /// Times `rotateVector`, in degrees a second.
    float rotateMultiplier = 0;
    Vec3 rotateVector = worldUp;
};

CONTENT_TYPE(ColorModule);
CONTENT_TYPE(MoveModule);
CONTENT_TYPE(RotateModule);
CONTENT_TYPE(ScaleModule);
CONTENT_TYPE(Bull);

}  // namespace tarnline
