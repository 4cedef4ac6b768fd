#pragma once

#include "game/Prelude.h"

namespace tarnline {

class CarConfigurator;
struct InputEventArgs;

/// The income per second, on a label that rides over the car. It swells while the player holds, and takes the place
/// of the floating texts for an install in that group.
class MoneyTextTop : public Component {
public:
    void Describe(Fields& fields) override;

    void MouseDown();
    /// A held finger needs nothing more than its press.
    void MouseHold() {}
    void MouseUp();
    void Release();
    /// Counts the label to the present income.
    void TypeWriterAnimation(float time);
    /// Shows the ramp as it stands, whatever end it is heading for.
    void UpdateTween(float end);
    void CompleteTween() { holdRoutine = true; }
    void StopMoneyRoutine() { moneyCycle.Stop(); }
    void StopHoldRoutine() { holdWait.Stop(); }
    void EarnMoneyLocalAnimation();

private:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    Routine RideOnCar();
    void OnTouch(const InputEventArgs& touch);
    void OnEvolveStarted();
    void OnEvolveEnded();
    Routine HoldRoutine();
    Routine MoneyRoutine();
    Tween RampTo(float end);
    Tween CountTo(float end, float seconds, Ease ease);

    /// Along the ramp.
    Gradient moneyColor;
    /// At the top of the ramp.
    Vec3 endScale{2};
    /// The seconds of the ramp.
    float animationTime = 1;
    Handle<Text> moneyLabel;
    /// Follows the ramp.
    Handle<Transform> scaleAnimationTransform;
    /// Pulses once a second.
    Handle<Transform> earnScaleTransform;

    Handle<ParticleSystem> moneyParticle;
    /// The ramp: 0 at rest, 1 when fully held.
    float normalizationValue = 0;
    /// What the label shows.
    float currentEarnMoneyPerSec = 0;
    bool hold = false;
    /// The ramp has reached its top.
    bool holdRoutine = false;
    bool isEvolve = false;
    Tween animationTween;
    Tween typeWriterTween;
    Tween childScaleTween;
    /// Carries the shown value, beside the count on the label.
    Tween moneyTween;
    Handle<Camera> mainCamera;
    /// The car that the label rides on.
    Handle<CarConfigurator> _carConfigurator;
    RoutineHandle holdWait;
    RoutineHandle moneyCycle;
};

}  // namespace tarnline
