#pragma once

#include <string>

#include "game/Prelude.h"
#include "game/highway/RaceTypes.h"
#include "game/race/opponent/RaceDifficultyController.h"

namespace tarnline {
class ExhaustFX;
class SuspensionController;
class WheelRotater;
}  // namespace tarnline

namespace tarnline::highway {

class AITarget;
class CarInteractionController;
class InputController;
class NosController;
class Vehicle;

/// A car of the highway race, built by the factory on the mode's template around a league's car model: its health
/// and bars, its name tag and place, its nitro, its speed over the race and its finish. Its `Vehicle` moves it.
class Car : public IUpdate {
public:
    void Describe(Fields& fields) override;

    /// Takes the model that the factory placed on the template.
    void InitializeCar(Handle<GameObject> model);
    void InitializeCarType(CarType carType);
    void SetupCarProperties(CarData data);
    void SetupCarProperties(float maxSpeed, float acc, float handling);
    void ZTUpdate() override;

    float Health() const { return health; }
    /// The damage rule: clamped to 0..100, and at 0 the car is destroyed.
    void SetHealth(float value);
    void TakeDamage(float damage) { SetHealth(health - damage); }

    void AddNos(float nos);
    void UseNos();
    float GetNosValue() const;
    void SetInputActivity(bool active);
    void ReseInputs();
    void SetMax();
    void StopEngineSound();
    void StartEngineSound();
    void RotateWheels(float time, Ease ease);
    void UpdatePlayerPos(int order);
    void SetupIndicatorCanvas(const std::string& name);

    bool IsPlayer() const { return type == CarType::PLAYER; }
    bool IsDeath() const { return death; }
    bool IsLevelComplete() const { return levelComplete; }
    const std::string& GetCarName() const { return carName; }
    float GetCurrentSpeed() const;
    float GetTopSpeed() const;
    /// 0 for a model without wheels to measure.
    float GetCarHeight() const;
    void SetID(int id);
    int GetID() const;
    /// "PLAYER-YOU", "AI-Nadia"
    std::string ToString() const;

    /// A revive; nothing in the race calls it.
    void OnRespawn();
    /// A rival's speed curve and strength by its number and the race's difficulty; the factory gives it each rival.
    void InitializeDifficultyCurve();

    CarType type = CarType::PLAYER;
    Handle<Transform> carSlot;
    Handle<GameObject> graphic;
    Handle<Vehicle> vehicle;
    Handle<InputController> inputController;
    Handle<CarInteractionController> interactionController;
    Handle<Collider> mainCollider;
    Handle<AITarget> aiTarget;
    Handle<Rigidbody> _rigidbody;
    Handle<SuspensionController> suspension;
    Handle<WheelRotater> wheelRotater;
    Handle<Component> engineSound;

    std::string carName;
    Handle<GameObject> indicatorCanvas;
    Handle<CanvasGroup> indicatorCanvasGroup;
    Handle<Text> playerNameText;
    Handle<Text> playerPosText;
    Handle<Image> healthFillerImage;
    Handle<Image> healthFillerRedImage;

    bool levelComplete = false;
    bool death = false;
    Handle<ExhaustFX> carFX;
    Handle<NosController> nosController;
    CarData carInfo;
    /// A rival's number, 0 for the first built: its marker on the race screen, its start boost and its strength.
    int indicatorID = 0;
    Curve speedCurve;
    float speedPercentage = 1;
    RaceDifficulty carDifficulty = RaceDifficulty::EASY;
    bool nosActive = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// A rival's mind and eyes, on its collider.
    void SetupBrain();
    void EvaluateSpeed();
    void Death();
    Routine ThrowWreck();
    void RedFillerInvoke();
    void NosAnimationInvoker();
    void AIAccelerationInvoker();
    void RespawnInvoker();
    void OnGameStart();
    void OnOvertake(OvertakeSide side);
    void OnNosActive();
    void OnNosRelease();
    Routine ReviveRoutine();

    float health = 100;
};

}  // namespace tarnline::highway
