#pragma once

#include "game/Prelude.h"
#include "game/highway/RaceTypes.h"
#include "game/highway/input/InputController.h"

namespace tarnline {
class SuspensionController;
}

namespace tarnline::highway {

class NosController;

/// What moves a highway car.
class Vehicle : public IUpdate {
public:
    virtual void Initialize(CarType type) { carType = type; }
    virtual void Death() {}
    virtual void StopCar() {}
    /// A contact with the car at `other`.
    virtual void Crash(Handle<Transform> /*other*/) {}
    /// Bounces off a wall to `newPos` over `time`.
    virtual void StaticObstacle(float /*newPos*/, float /*time*/) {}
    virtual void ResetInputs() {}
    virtual void SetInputActivity(bool /*active*/) {}

    void SetSuspensionController(Handle<SuspensionController> susp) { suspension = susp; }

    int ID = 0;
    float Speed = 0;
    float Acceleration = 0;
    float Handling = 0;
    float currentSpeed = 0;
    /// Read by nothing.
    float defaultSpeed = 54;
    Handle<Rigidbody> rigidbody;
    Handle<SuspensionController> suspension;
    CarType carType = CarType::PLAYER;
};

/// Drives a car forward by its speed and steers it across the road by its input, by short tweens each frame: the body
/// is not pushed by physics while the car lives.
class PlayerVehicle : public Vehicle {
public:
    void ZTUpdate() override;
    void Initialize(CarType type) override;
    void Death() override { death = true; }
    void StopCar() override;
    void Crash(Handle<Transform> other) override;
    void StaticObstacle(float newPos, float time) override;
    void ResetInputs() override;
    void SetInputActivity(bool active) override;

    void Accelerate(Ease ease);
    void CarEngine();
    float RotateVector(float diffRotate);
    void SetSpeed(float newSpeed, float time);
    void Boost(float time);
    float GetMaxSpeed() const { return Speed; }
    void UseNos();
    void SlowDown(float force);
    void SpeedUp(float force, float time);
    void ActivateAcceleration();
    void OpenInputs();
    void Respawn(Vec3 position);
    void OnNosActive() { nos = true; }
    void OnNosRelease();
    /// Resets the inputs at the race's start; it listens to nothing.
    void OnGameStart() { ResetInputs(); }

    float ToAdd() const { return toAdd; }
    bool GetNos() const { return nos; }
    float AccPS() const { return accUnit; }
    bool GetAnyBooster() const { return nos || booster; }
    float SpeedConstant() const;
    Handle<InputController> UserInput();

    bool IsHoldingInputs() const { return stopInputs; }
    bool IsHoldingAcceleration() const { return stopAcceleration; }
    bool IsBouncing() const { return stopAll; }
    float ExternalPos() const { return externalPos; }

    bool booster = false;
    bool nos = false;

protected:
    void OnDestroy() override;

private:
    /// The input takes the car's x as its own again, and steers on from there.
    void RealignInput();

    Vec3 moveVector{0};
    Vec3 rotationVector{0};
    Handle<InputController> inputController;
    Handle<NosController> nosController;
    Tween horizontalTween;
    Tween forwardTween;
    Tween rotateTween;
    Tween accelerationTween;
    Tween speedTween;
    PlayerInput pInput;
    float toAdd = 0;
    float accUnit = 0;
    bool death = false;
    bool stopAll = false;
    bool stopInputs = false;
    bool stopAcceleration = false;
    float externalPos = 0;
    float externalEuler = 0;
};

/// The player's.
class RacePlayerCar : public PlayerVehicle {
public:
    /// Read by nothing.
    float engineRPM = 0;
    float maxEngineRPM = 7000;
};

/// A rival's, which its brain steers.
class RaceAICar : public PlayerVehicle {};

}  // namespace tarnline::highway
