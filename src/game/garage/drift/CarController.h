#pragma once

#include "game/Prelude.h"
#include "game/core/boot/Scenes.h"
#include "game/economy/upgrades/UpgradeTypes.h"
#include "game/garage/drift/Movement.h"
#include "game/rewards/RewardedType.h"

namespace tarnline {

class EngineSound;
class PlayerSettings;
class SkidMark;
struct InputEventArgs;

/// The league car in the garage. While the `Rotater` swings it round, this makes it look and sound as if it drifted,
/// and pays the player for it. It is all tweens, and no physics.
class CarController : public Component {
public:
    static inline Handle<CarController> Instance;

    void Describe(Fields& fields) override;

    /// Puts the car under the garage's drift parent. The formula car takes the league's place for it instead.
    void TransformInit(Vec3 initialPos, Vec3 initialScale);
    /// After `TransformInit`.
    void Initialize();
    /// Leaves the wheels straight and at rest.
    void KillWheelTweens();
    void OnCustomizationActivityChanged(bool state);

    /// The coins of one payout.
    double CalculateIncome(float multiplier) const;

    /// The layered engine model on the car's own object, taken as the car wakes. What the player hears is the car's
    /// `EngineVoice`; nothing here feeds this one.
    Handle<EngineSound> engineSound;

private:
    static constexpr size_t wheelCount = 4;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void GetPlayerSettings();
    Routine Settle();
    void KillAll();
    void EventManager_OnLeagueLoaded();
    void EventManager_OnSceneLoaded(Scenes scene);

    void HandleInput(const InputEventArgs& input);
    void StartDrift();
    void StopDrift();
    void Straighten();

    std::array<Handle<Transform>, wheelCount> Wheels() const { return {FL, FR, RL, RR}; }
    void SpinWheels(float secondsPerTurn);
    void SpinWheelsIdly();
    Tween RotateWheel(float y, float time);
    void RotateChasis(bool side);

    std::function<void()> EffectsAction(bool isDraw);
    void DrawTrailsAndPlaySmoke(bool isDraw);
    void DetachTrails();

    void ChangeDriftSpeed(float s);
    float PayoutSpeed() const;
    void SetInterval(float speed);
    Routine CollectMoney();
    void PayTick();
    void ApplyPowerUpgrade(UpgradeTypes type);
    void SetBoost(RewardedType type, bool running);
    void ClearRewardeds();

    Handle<Transform> FL;
    Handle<Transform> FR;
    Handle<Transform> RL;
    Handle<Transform> RR;
    /// The steering pivots.
    Handle<Transform> TierFL;
    Handle<Transform> TierFR;
    Handle<Transform> chasis;
    /// The speed at which a car of power level 1 is at the top of its revs.
    float soundDriftSpeed = 0;

    // The formula car's own.
    bool _isF1Car = false;
    Handle<Transform> trailParentL;
    Handle<Transform> trailParentR;
    Handle<ParticleSystem> smokeL;
    Handle<SkidMark> t1;
    Handle<SkidMark> t2;

    /// Those of the league in which the car was placed.
    Handle<PlayerSettings> settings;
    /// Only from `Initialize` on, which a car on the dynamometer never gets.
    std::optional<Movement> movement;
    std::array<Vec3, wheelCount> wheelInitialRots{};
    Vec3 chasisInitialRot;

    RoutineHandle collectMoneyRoutine;
    /// The speed that the payout assumes, which is not the pivot's.
    float currentDriftSpeed = 0;
    /// `currentDriftSpeed` before the speed boost.
    float oldDriftSpeed = 0;
    float myInterval = 0;

    bool _incomeRewarded = false;
    bool _powerRewarded = false;
    bool _initialized = false;
    bool isJessicaTutorialActive = false;
    bool gameOver = false;
};

}  // namespace tarnline
