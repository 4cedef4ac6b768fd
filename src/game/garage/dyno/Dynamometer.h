#pragma once

#include "game/economy/upgrades/UpgradeTypes.h"
#include "game/garage/dyno/Dynamo.h"
#include "game/rewards/RewardedType.h"

namespace tarnline {

/// The roller bench of the dyno league: its speed, the stamina that rations a hold, and the boosts.
class Dynamometer : public Component {
public:
    static inline Handle<Dynamometer> instance;
    static inline Event<float> OnSetDynamoSpeed;

    void Describe(Fields& fields) override { fields("dynamo", dynamo); }

    float RollerSpeed() const { return _dynamo->Speed; }
    /// From a press to its release, forced or not.
    bool Spinning() const { return held; }

    /// The speed that the rollers run up to. 0 until the bench has started.
    float carSpeed = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void GetSettings();
    void SetCarSpeed(float speed);
    void RefreshCarSpeed();
    void OnUpgradeCar(UpgradeTypes type);
    void ApplyStaminaUpgrade();

    void DynoStarted();
    void DynoStopped();
    Routine DynamoStamina();
    void RestartRegeneration();
    Routine DynamoRegeneration();

    void OnRewardedStart(RewardedType type);
    void OnRewardedEnded(RewardedType type);
    void SetTireBoost(bool running);
    void EndSpeedBoost();
    void StartFormulaCar();
    void EndFormulaCar();

    DynamoFields dynamo;
    std::optional<Dynamo> _dynamo;

    // In seconds: what is left, and the full amount.
    float _staminaTimer = 0;
    float _staminaTimerDefaultValue = 0;
    float _regenerationRatio = 0;
    RoutineHandle _dynamoStaminaRoutine;
    RoutineHandle _dynamoRegenerationRoutine;

    bool held = false;
    bool _staminaRewarded = false;
    bool _speedRewarded = false;
    bool _isF1Activated = false;
};

}  // namespace tarnline
