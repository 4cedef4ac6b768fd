/*
 * Keeps the stamina and the speed of the dynamometer, and drives the rollers with them. A press
 * heard through the rollers drains stamina in one coroutine, and a release wins it back in
 * another; both report to the stamina bar. Upgrades and boosts change the full stamina, the
 * stamina left or the speed, and their flags decide which speed applies. Awake has to build the
 * rollers before OnEnable listens to them, and the settings can be read only while there is a
 * current league.
 */
#include "game/garage/dyno/Dynamometer.h"

#include "engine/platform/Input.h"
#include "game/core/events/EventManager.h"
#include "game/garage/drift/DriftRules.h"
#include "game/garage/drift/PlayerSettings.h"
#include "game/garage/dyno/DynoCar.h"
#include "game/services/boosts/UIRewardedController.h"

namespace tarnline {
namespace {

constexpr float formulaRpmLimit = 350;
constexpr float boostEndSeconds = 1;

float BaseSpeed() {
    return PlayerSettings::Current()->dynoSpeed + DriftBonuses::Current().Speed();
}

float TopSpeed() {
    return PlayerSettings::Current()->maxDriftRotateSpeed;
}

// The factor scales only the upgrades' seconds: a base of 5 with 4 from upgrades gives 9 at a
// factor of 1, and would give 7 at 0.5.
float FullStamina(float levelFactor) {
    return PlayerSettings::Current()->driftRotateDuration + DriftBonuses::Current().staminaSeconds * levelFactor;
}

/// The bench is rebuilt with the garage, and may arrive in the middle of a boost.
bool IsRunning(Handle<UIRewardedTimer> UIRewardedController::*timer) {
    // With no boost controller, no boost counts as running.
    const auto boosts = UIRewardedController::instance;
    return boosts && ((*boosts).*timer)->isRunning;
}

}  // namespace

CONTENT_TYPE(Dynamometer);

void Dynamometer::Awake() {
    // The car outlives the garage, so a bench that has gone or was switched off gives way to the next.
    if (!instance || !instance->IsActiveAndEnabled()) instance = this;
    _dynamo.emplace(*this, dynamo);
}

void Dynamometer::OnEnable() {
    _dynamo->EventSubscriber(IsRunning(&UIRewardedController::tire));
    Listen(OnSetDynamoSpeed, [this](float speed) { _dynamo->SetSpeed(speed); });
    Listen(_dynamo->OnMouseDown, &Dynamometer::DynoStarted);
    Listen(_dynamo->OnMouseUp, &Dynamometer::DynoStopped);
    Listen(EventManager::OnLeagueLoaded, &Dynamometer::GetSettings);
    Listen(EventManager::OnUpgradeCar, &Dynamometer::OnUpgradeCar);
    Listen(EventManager::OnRewardStarted, &Dynamometer::OnRewardedStart);
    Listen(EventManager::OnRewardEnded, &Dynamometer::OnRewardedEnded);
    // Read whole, as the event's value is the tunings' new total and adding it would count the earlier ones again.
    Listen(EventManager::OnQuestFactorUpdate,
           [this] { _regenerationRatio = PlayerSettings::Current()->RegenerationRatio(); });
}

void Dynamometer::Start() {
    // With no league, the bench is only scenery.
    if (!PlayerSettings::Current()) return SetEnabled(false);
    // Has to come before the boosts below: it sets the base speed and would undo the speed
    // boost's.
    GetSettings();
    // These boosts began before the bench listened, so their start is played again here.
    if (IsRunning(&UIRewardedController::tire)) OnRewardedStart(RewardedType::TIRE);
    if (IsRunning(&UIRewardedController::speed)) OnRewardedStart(RewardedType::SPEED);
}

void Dynamometer::Update() {
    _dynamo->Update(_staminaTimerDefaultValue, _staminaTimer);
    EventManager::instance->SetDriftSpeed(_dynamo->Speed);
    if (Input::KeyPressed(Key::T)) DynoCar::SetMaxSpeed(carSpeed);
}

void Dynamometer::GetSettings() {
    // A league load also comes through here, and so refills the stamina.
    _staminaTimer = _staminaTimerDefaultValue = FullStamina(1);
    _regenerationRatio = PlayerSettings::Current()->RegenerationRatio();
    carSpeed = BaseSpeed();
    OnSetDynamoSpeed(carSpeed);
}

void Dynamometer::SetCarSpeed(float speed) {
    carSpeed = speed;
    OnSetDynamoSpeed(speed);
    DynoCar::SetMaxSpeed(speed);
}

void Dynamometer::RefreshCarSpeed() {
    // A boost owns the speed while it runs, so a power upgrade or a press must not drop it to the
    // base speed.
    if (!_speedRewarded && !_isF1Activated) SetCarSpeed(BaseSpeed());
}

void Dynamometer::OnUpgradeCar(UpgradeTypes type) {
    if (type == UpgradeTypes::Power) RefreshCarSpeed();
    if (type == UpgradeTypes::Stamina) ApplyStaminaUpgrade();
}

void Dynamometer::ApplyStaminaUpgrade() {
    _staminaTimerDefaultValue = FullStamina(_isF1Activated ? formulaStaminaFactor : 1);
    // Regeneration ends once the timer is past full. When an upgrade raises the maximum from 9 to
    // 10, it has to start again to win the extra second.
    RestartRegeneration();
}

void Dynamometer::DynoStarted() {
    held = true;
    if (!_dynamoStaminaRoutine.IsRunning()) _dynamoStaminaRoutine = StartCoroutine(DynamoStamina());
    // Left running, it would add back seconds while the drain takes them away.
    _dynamoRegenerationRoutine.Stop();
}

void Dynamometer::DynoStopped() {
    held = false;
    _dynamoStaminaRoutine.Stop();
    if (!_dynamoRegenerationRoutine.IsRunning()) RestartRegeneration();
}

// The tyre boost's start and end both stop this.
Routine Dynamometer::DynamoStamina() {
    // No stamina is used under the tyre boost, so the press has nothing to count down.
    if (_staminaRewarded) co_return;
    RefreshCarSpeed();
    // The press is still on its way to the other listeners, and a release must not overtake it.
    if (_staminaTimer <= 0) co_await EndOfFrame();

    while (_staminaTimer > 0) {
        _staminaTimer -= Time::Delta();
        // The share that is left: 6 of 8 seconds gives 0.75. Regeneration reports the share used
        // instead, 0.25 for the same timer.
        const float left = _staminaTimer / _staminaTimerDefaultValue;
        co_await NextFrame();
        EventManager::instance->TriggerStaminaBar(StaminaState::Fill, left);
    }
    // The last step usually overshoots zero, and the timer then restarts from this small remainder
    // rather than from a debt.
    if (_staminaTimer < 0) _staminaTimer = lastGaspSeconds;
    ForceRelease();
}

void Dynamometer::RestartRegeneration() {
    _dynamoRegenerationRoutine.Stop();
    _dynamoRegenerationRoutine = StartCoroutine(DynamoRegeneration());
}

Routine Dynamometer::DynamoRegeneration() {
    // The loop runs until the timer has passed full, so the last value sent is zero or just under
    // it.
    while (_staminaTimer <= _staminaTimerDefaultValue && !_staminaRewarded) {
        // At a ratio of 2, each second of rest wins back two seconds of stamina.
        _staminaTimer += Time::Delta() * _regenerationRatio;
        const float used = (_staminaTimerDefaultValue - _staminaTimer) / _staminaTimerDefaultValue;
        co_await NextFrame();
        EventManager::instance->TriggerStaminaBar(StaminaState::Empty, used);
    }
}

void Dynamometer::OnRewardedStart(RewardedType type) {
    if (type == RewardedType::TIRE) SetTireBoost(true);
    if (type == RewardedType::F1) StartFormulaCar();
    if (type == RewardedType::SPEED) {
        EventManager::instance->SetMaxRPM(0, TopSpeed());
        SetCarSpeed(TopSpeed());
        // From here on RefreshCarSpeed leaves the top speed alone.
        _speedRewarded = true;
    }
}

void Dynamometer::OnRewardedEnded(RewardedType type) {
    if (type == RewardedType::TIRE) SetTireBoost(false);
    if (type == RewardedType::F1) EndFormulaCar();
    if (type == RewardedType::SPEED) EndSpeedBoost();
}

// Stamina is full throughout the boost, and empty after it.
void Dynamometer::SetTireBoost(bool running) {
    // The flag goes first because regeneration reads it: as the boost starts, the restart below
    // ends at once, and as it ends, the bar recovers from empty.
    _staminaRewarded = running;
    ForceRelease();
    _dynamoStaminaRoutine.Stop();
    // Set after the forced release, so that nothing the release sets off can change the outcome.
    _staminaTimer = running ? _staminaTimerDefaultValue : 0;
    RestartRegeneration();
}

// The rollers keep the boost's speed until the next press.
void Dynamometer::EndSpeedBoost() {
    tween::To(this, carSpeed, BaseSpeed(), boostEndSeconds);
    // With the flag down, the next press brings the base speed through RefreshCarSpeed, unless the
    // formula car is still active.
    _speedRewarded = false;
    SetCarSpeed(carSpeed);
    EventManager::instance->SetMaxRPM(0, DynoCar::rpmLimit);
}

void Dynamometer::StartFormulaCar() {
    _isF1Activated = true;
    EventManager::instance->SetMaxRPM(0, formulaRpmLimit);
    SetCarSpeed(TopSpeed());
    // Reads _isF1Activated to pick the formula car's stamina factor, so the flag is already set.
    // The refill has to follow, as it copies the new maximum.
    ApplyStaminaUpgrade();
    _staminaTimer = _staminaTimerDefaultValue;
}

void Dynamometer::EndFormulaCar() {
    _isF1Activated = false;
    ForceRelease();
    ApplyStaminaUpgrade();
    const auto powerLevel = static_cast<float>(DriftBonuses::Current().powerLevel);
    // The dial's limit never falls below the power level.
    EventManager::instance->SetMaxRPM(0, std::max(DynoCar::rpmLimit, powerLevel));
    SetCarSpeed(BaseSpeed());
    EventManager::instance->TriggerStaminaBar(StaminaState::Empty, 0);
    // The maximum is the ordinary car's again by now, so the player goes on with full stamina, as
    // the bar was just told.
    _staminaTimer = _staminaTimerDefaultValue;
}

}  // namespace tarnline
