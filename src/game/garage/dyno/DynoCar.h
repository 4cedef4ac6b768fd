#pragma once

#include "game/Prelude.h"
#include "game/core/boot/Scenes.h"
#include "game/race/car/Axis.h"

namespace tarnline {

struct InputEventArgs;

/// Marks the camera that the dynamometer's money texts turn to.
class DynoCam : public Component {};

/// The league car on the rollers: its tyres spin, its body squats, and it pays while the player holds the screen.
/// The car and the bench are replaced apart from each other, so there may be no bench.
class DynoCar : public Component {
public:
    /// The roller speed at which a league car is at the top of its revs.
    static constexpr float rpmLimit = 200;

    static inline Event<float> OnSetSpeed;
    static inline Event<float> OnSetMaxSpeed;
    static void SetSpeed(float speed) { OnSetSpeed(speed); }
    static void SetMaxSpeed(float speed) { OnSetMaxSpeed(speed); }

    void Describe(Fields& fields) override;

private:
    void Awake() override { cam = FindObjectOfType<DynoCam>(); }
    void OnEnable() override;
    void Start() override { GetPlayerSettings(); }
    void Update() override;
    void OnDisable() override;

    void GetPlayerSettings();
    void SceneLoadedAdapter(Scenes scene);
    void PoseBody(float effort);
    void HandleInput(const InputEventArgs& input);
    Routine CollectMoney(float interval);
    void PayHalfTick(Handle<Transform> anchor);

    bool f1 = false;
    Handle<Transform> chasis;
    std::vector<Handle<Transform>> tires;
    Axis rotateAxis = Axis::X;
    /// The tyres' direction, by axis.
    Vec3 rotateDir{1};
    Handle<Transform> moneyLeft;
    Handle<Transform> moneyRight;

    // The body's local pose at rest and at full speed. A car without `carBody` stays level.
    Handle<Transform> carBody;
    Vec3 initialBodyPos;
    Vec3 endBodyPos;
    Vec3 initialRotation;
    Vec3 endRotation;
    float bodyAnimationSpeed = 0.33f;
    /// The share of full speed at which the body follows with no lag.
    float backupBarValue = 0;

    Vec3 _rotateVec;
    float moneyCollectStartInterval = 0;
    int _moneyCollectCount = 1;
    float _carSpeed = 0;
    float _maxSpeed = 0;
    RoutineHandle _moneyCollectRoutine;
    Handle<DynoCam> cam;
};

}  // namespace tarnline
