#pragma once

#include "game/Prelude.h"
#include "game/core/input/InputEventArgs.h"
#include "game/economy/upgrades/UpgradeTypes.h"
#include "game/rewards/RewardedType.h"

namespace tarnline {

/// The pivot that swings the car round the garage: slowly by itself, and fast while the player holds the screen and
/// stamina lasts. Stamina is a countdown of seconds or, for installs in that test group, a fatigue from 0 to 1.
class Rotater : public Component {
public:
    static inline Handle<Rotater> Instance;

    /// True as the menu opens, false once its camera is back.
    void OnCustomizationActivityChanged(bool state);

    float CurrentSpeed() const { return currentRotateSpeed; }
    bool IsIdle() const { return isIdle; }

    /// The last touch that came in.
    InputEventArgs inp{false, false, false};

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

    void Initialize();
    void GetPlayerSettings();
    void ApplyUpgradeStartGame();
    void ApplyStaminaUpgrade(UpgradeTypes type);
    void ApplyPowerUpgrade(UpgradeTypes type);

    void HandleInput(const InputEventArgs& input);
    void StartDrift();
    void DriftRotateAround();
    void IdleRotateAround();
    void TweenSpeed(float target);

    void StartDriftTimer();
    void StopDriftTime();
    Routine Countdown();
    void StartRegeneration();
    Routine Regeneration();

    void AbMouseDown();
    void AbMouseUp();
    Tween TweenFatigue(float target, float seconds);
    void UpdateUIStaminaValue();

    void OnRewardedStart(RewardedType type);
    void OnRewardedEnded(RewardedType type);
    void SetTireBoost(bool running);
    void EndSpeedBoost();
    void ClearRewardeds();

    void EventManager_OnLeagueLoaded();
    void EventManagerOnOnQuestFactorUpdate();
    void EventManagerOnOnDynoStartEnd(bool status);
    void JessicaTutorialManagerOnShowBlackBGEvent();
    void JessicaTutorialManagerOnHideBlackBGEvent() { isJessicaTutorial = false; }
    void LeaveCustomization() { _customizationActivated = false; }

    // In degrees a second.
    float idleRotateSpeed = 5;
    float driftRotateSpeed = 4;
    float maxDriftRotateSpeed = 4;
    float currentRotateSpeed = 0;
    float upgradedSpeed = 0;
    float _rotateSpeedTemp = 0;
    Tween rotateTween;

    float defaultDriftTime = 5;
    float regenerationRatio = 0;

    // The countdown: its full seconds, and those that are left.
    float driftTime = 0;
    float appliedDirftTime = 0;
    RoutineHandle driftRoutine;
    RoutineHandle regenerationRoutine;

    // The fatigue: the seconds from rested to spent, and how far it has come.
    float staminaDefaultTime = 0;
    float stamina = 0;
    Tween staminaTween;

    bool isIdle = true;
    bool _initialized = false;
    bool _powerRewarded = false;
    bool _staminaRewarded = false;
    bool _isF1Activated = false;
    bool _customizationActivated = false;
    /// A finger that was down while the menu closed starts a drift without a new press.
    bool _customizationEndDriftCheck = false;
    bool isJessicaTutorial = false;
    bool dynoEnabled = false;
};

}  // namespace tarnline
