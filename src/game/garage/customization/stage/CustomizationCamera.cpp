#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/rig/VirtualCamera.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/input/InputEventArgs.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/customization/stage/CustomizationEnviromentController.h"
#include "game/garage/drift/CarController.h"
#include "game/garage/drift/Rotater.h"

namespace tarnline {
namespace {

constexpr float defaultPitch = -25;
constexpr float defaultYaw = -44.975f;
// Above each of the garage's own views: the pad's at 1 and the dyno bench's at 2.
constexpr int openPriority = 3;
constexpr float orbitSeconds = 0.2f;
constexpr float returnDegreesPerSecond = 360;
/// By then the garage's own camera has taken over.
constexpr float resetDelay = 0.5f;

/// In degrees, and exactly 0 for two that are all but the same.
float AngleBetween(Quat a, Quat b) {
    constexpr float same = 0.999999f;
    const float cosine = std::abs(glm::dot(a, b));
    return cosine > same ? 0 : glm::degrees(2 * std::acos(cosine));
}

/// On the pivot that carries the customization camera. It stops the drift while the menu is open, and lets a drag
/// orbit the car.
///
/// The pivot's parent is laid onto the car, so the angles here are the car's, wherever on the circle it has stopped.
class CustomizationCamera : public Component {
public:
    void Describe(Fields& fields) override {
        fields("customizationVCam", customizationVCam)("_target", _target)("rotationResetEase", rotationResetEase);
        fields("sensitivity", sensitivity)("minX", minX)("maxX", maxX);
        fields.Check(minX <= defaultPitch && defaultPitch <= maxX, "minX to maxX must include -25");
    }

private:
    enum class TouchState { DOWN, HOLD, UP };

    void OnEnable() override {
        Listen(PubSub::On<InputEventArgs>, &CustomizationCamera::HandleInput);
        Listen(EventManager::OnCustomizationAcvitiyChanged, &CustomizationCamera::SetVCam);
    }

    void Awake() override {
        if (!_target) _target = transform;
    }
    void Start() override { defaultAngles = {defaultPitch, defaultYaw, _target->LocalEulerAngles().z}; }
    void SetDefaultRotation() { _target->SetLocalEulerAngles(defaultAngles); }
    void SetVCam(bool open) { open ? Open() : Close(); }

    void Open() {
        // A return that is still under way would resume the drift under the open menu.
        tween::Kill(_target);
        CancelInvoke();

        const Transform& car = *LeagueManager::instance->currentCar->transform;
        _target->Parent()->SetPosition(car.Position());
        _target->Parent()->SetEulerAngles({0, car.EulerAngles().y, 0});
        SetDefaultRotation();
        SetStage(true);
        touchState = TouchState::UP;
        customizationStarted = true;
    }

    void Close() {
        customizationStarted = false;
        tween::Kill(_target);
        const float pitch = _target->LocalEulerAngles().x;
        const float angle = AngleBetween(FromEuler({pitch, defaultYaw, defaultAngles.z}), _target->LocalRotation());
        if (angle == 0) return FinishClosing();
        tween::LocalRotate(_target, {pitch, defaultYaw, 0}, angle / returnDegreesPerSecond)
            .SetEase(rotationResetEase)
            .OnComplete(this, &CustomizationCamera::FinishClosing);
    }

    void FinishClosing() {
        SetStage(false);
        Invoke(&CustomizationCamera::SetDefaultRotation, resetDelay);
    }

    void SetStage(bool open) {
        customizationVCam->priority = open ? openPriority : 0;
        CarController::Instance->OnCustomizationActivityChanged(open);
        Rotater::Instance->OnCustomizationActivityChanged(open);
        CustomizationEnviromentController::Instance->SetEnviromentActivity(open);
        UIEventManager::instance->PlayLoadLeagueAnim();
    }

    void HandleInput(const InputEventArgs& touch) {
        if (!customizationStarted) return;
        if (touch.onMouseDown) {
            touchState = TouchState::DOWN;
            lastPointer = Input::Pointer().position;
        }
        if (touch.onMouseHold) touchState = TouchState::HOLD;
        if (touch.onMouseUp) touchState = TouchState::UP;
    }

    void Update() override {
        if (!customizationStarted) return;
        const Vec2 pointer = Input::Pointer().position;
        const Vec2 moved = pointer - std::exchange(lastPointer, pointer);
        if (touchState != TouchState::HOLD) return;

        const Vec2 turn = moved * sensitivity / static_cast<float>(Screen::Width());
        const Vec3 angles = _target->LocalEulerAngles();
        const float pitch = ExtensionMethods::ClampedAngle(angles.x - turn.y, minX, maxX);
        tween::Kill(_target);
        tween::LocalRotate(_target, {pitch, angles.y + turn.x, 0}, orbitSeconds).SetEase(Ease::OutBack);
    }

    Handle<VirtualCamera> customizationVCam;
    /// What a drag turns: the pivot itself unless the scene names another.
    Handle<Transform> _target;
    Ease rotationResetEase = Ease::OutSine;
    /// Degrees for a drag across the screen. About a third arrives, as each frame's turn replaces the last.
    float sensitivity = 0;
    /// The limits of the pitch, which is negative above the car.
    float minX = -90;
    float maxX = 0;

    Vec3 defaultAngles;
    Vec2 lastPointer;
    TouchState touchState = TouchState::UP;
    bool customizationStarted = false;
};

}  // namespace

CONTENT_TYPE(CustomizationCamera);

}  // namespace tarnline
