#include "game/garage/drift/Rotater.h"

#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/drift/DriftRules.h"
#include "game/garage/drift/PlayerSettings.h"
#include "game/garage/drift/SteerinWheelController.h"
#include "game/screens/guide/JessicaTutorialManager.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

constexpr float speedChangeSeconds = 1;
constexpr float customizationCloseSeconds = 0.5f;
/// A stamina upgrade also tops up what is left, so that the bar moves.
constexpr float upgradeTopUpSeconds = 0.1f;
/// From any fatigue to spent under the tyre boost: longer than the boost lasts.
constexpr float boostedFatigueSeconds = 100;

bool UsesFatigue() {
    return GeneralSettings::Instance()->staminaAB();
}

// The tyres are told the heat that the bar shows: a filling bar reads the fraction the other way round, and the tyres
// would cool at once when a drift ends, then warm as they rest.
void ShowStamina(StaminaState state, float fraction) {
    EventManager::instance->TriggerStaminaBar(state, fraction);
    EventManager::instance->TireColorChange(state == StaminaState::Fill ? 1 - fraction : fraction);
}

}  // namespace

CONTENT_TYPE(Rotater);

void Rotater::OnEnable() {
    Listen(PubSub::On<InputEventArgs>, &Rotater::HandleInput);
    Listen(EventManager::OnGameStart, &Rotater::ApplyUpgradeStartGame);
    Listen(EventManager::OnUpgradeCar, &Rotater::ApplyStaminaUpgrade);
    Listen(EventManager::OnUpgradeCar, &Rotater::ApplyPowerUpgrade);
    Listen(EventManager::OnLeagueLoaded, &Rotater::EventManager_OnLeagueLoaded);
    Listen(EventManager::OnRaceButtonClicked, &Rotater::ClearRewardeds);
    Listen(EventManager::OnRewardStarted, &Rotater::OnRewardedStart);
    Listen(EventManager::OnRewardEnded, &Rotater::OnRewardedEnded);
    Listen(EventManager::OnQuestFactorUpdate, &Rotater::EventManagerOnOnQuestFactorUpdate);
    Listen(EventManager::OnDynoStartEnd, &Rotater::EventManagerOnOnDynoStartEnd);
    Listen(JessicaTutorialManager::ShowBlackBGEvent, &Rotater::JessicaTutorialManagerOnShowBlackBGEvent);
    Listen(JessicaTutorialManager::HideBlackBGEvent, &Rotater::JessicaTutorialManagerOnHideBlackBGEvent);
}

void Rotater::Start() {
    EventManager::instance->SetDriftSpeed(currentRotateSpeed);
}

void Rotater::FixedUpdate() {
    if (!_initialized && !dynoEnabled && !_customizationActivated) Initialize();
    if (dynoEnabled || _customizationActivated) return;
    transform->RotateAround(transform->Position(), worldUp, currentRotateSpeed * Time::Delta());
    EventManager::instance->SetDriftSpeed(currentRotateSpeed);
}

void Rotater::Initialize() {
    if (!PlayerSettings::Current()) return;
    // The garage is rebuilt after each race, with no league load to say which kind it is.
    dynoEnabled = LeagueManager::instance->currentLeague->League == Leagues::Event_Dyno;
    GetPlayerSettings();
    ApplyUpgradeStartGame();
    currentRotateSpeed = _rotateSpeedTemp = idleRotateSpeed;
    _initialized = true;
}

void Rotater::GetPlayerSettings() {
    const auto settings = PlayerSettings::Current();
    if (!settings) return;
    idleRotateSpeed = settings->idleRotateSpeed;
    driftRotateSpeed = settings->minDriftRotateSpeed;
    maxDriftRotateSpeed = settings->maxDriftRotateSpeed;
    defaultDriftTime = settings->defaultCarDriftDuration;
    regenerationRatio = settings->RegenerationRatio();
    staminaDefaultTime = settings->defaultCarDriftDuration;
}

// The tunings' seconds only come in with the next stamina upgrade.
void Rotater::ApplyUpgradeStartGame() {
    const auto bonuses = DriftBonuses::Current();
    upgradedSpeed = static_cast<float>(bonuses.powerLevel);
    appliedDirftTime = driftTime = staminaDefaultTime = defaultDriftTime + bonuses.staminaSeconds;
}

void Rotater::ApplyStaminaUpgrade(UpgradeTypes type) {
    if (type != UpgradeTypes::Stamina) return;
    const auto bonuses = DriftBonuses::Current();
    if (_isF1Activated) {
        driftTime = defaultDriftTime + bonuses.staminaSeconds * formulaStaminaFactor;
    } else {
        driftTime = staminaDefaultTime = defaultDriftTime + bonuses.staminaSeconds + bonuses.tunedSeconds;
    }
    appliedDirftTime += upgradeTopUpSeconds;
    StartRegeneration();
}

void Rotater::ApplyPowerUpgrade(UpgradeTypes type) {
    if (type == UpgradeTypes::Power) upgradedSpeed = static_cast<float>(DriftBonuses::Current().powerLevel);
}

void Rotater::HandleInput(const InputEventArgs& input) {
    inp = input;
    if (dynoEnabled || isJessicaTutorial) return;
    if (input.onMouseDown && !_customizationActivated) StartDrift();
    if (input.onMouseHold && std::exchange(_customizationEndDriftCheck, false)) StartDrift();
    if (input.onMouseUp) {
        UsesFatigue() ? AbMouseUp() : StopDriftTime();
        IdleRotateAround();
    }
}

void Rotater::StartDrift() {
    UsesFatigue() ? AbMouseDown() : StartDriftTimer();
    DriftRotateAround();
}

void Rotater::DriftRotateAround() {
    isIdle = false;
    const float earned = driftRotateSpeed + upgradedSpeed + DriftBonuses::Current().tunedSpeed;
    TweenSpeed(_isF1Activated || _powerRewarded ? maxDriftRotateSpeed : std::min(earned, maxDriftRotateSpeed));
}

void Rotater::IdleRotateAround() {
    isIdle = true;
    TweenSpeed(idleRotateSpeed);
}

void Rotater::TweenSpeed(float target) {
    rotateTween.Kill();
    rotateTween = tween::To(this, currentRotateSpeed, target, speedChangeSeconds);
}

void Rotater::StartDriftTimer() {
    if (driftRoutine.IsRunning()) return;
    driftRoutine = StartCoroutine(Countdown());
    regenerationRoutine.Stop();
}

void Rotater::StopDriftTime() {
    EventManager::instance->AlternateDriftExhaust(false);
    if (!driftRoutine.IsRunning()) return;
    driftRoutine.Stop();
    StartRegeneration();
    EventManager::instance->ExplodeExhaust();
}

Routine Rotater::Countdown() {
    EventManager::instance->AlternateDriftExhaust(true);
    // The press is still on its way to the other listeners, and a release must not overtake it.
    if (appliedDirftTime <= 0 && !_staminaRewarded) co_await EndOfFrame();

    while (appliedDirftTime > 0 || _staminaRewarded) {
        if (_staminaRewarded) {
            co_await NextFrame();
            continue;
        }
        appliedDirftTime -= Time::Delta();
        const float left = appliedDirftTime / driftTime;
        co_await NextFrame();
        ShowStamina(StaminaState::Fill, left);
    }

    if (appliedDirftTime < 0) appliedDirftTime = lastGaspSeconds;
    ForceRelease();
    EventManager::instance->AlternateDriftExhaust(false);
    EventManager::instance->SteerMoved(SteerinWheelController::released);
}

void Rotater::StartRegeneration() {
    regenerationRoutine.Stop();
    if (!UsesFatigue()) regenerationRoutine = StartCoroutine(Regeneration());
}

Routine Rotater::Regeneration() {
    while (appliedDirftTime <= driftTime && !_staminaRewarded) {
        appliedDirftTime += Time::Delta() * regenerationRatio;
        const float used = (driftTime - appliedDirftTime) / driftTime;
        co_await NextFrame();
        ShowStamina(StaminaState::Empty, used);
    }
}

// A spent car's tween has no length, and so ends the hold later in this frame.
void Rotater::AbMouseDown() {
    const float seconds = _staminaRewarded ? boostedFatigueSeconds : staminaDefaultTime * (1 - stamina);
    if (seconds > 0) EventManager::instance->AlternateDriftExhaust(true);
    TweenFatigue(1, seconds).OnComplete(this, [] {
        EventManager::instance->AlternateDriftExhaust(false);
        ForceRelease();
    });
}

void Rotater::AbMouseUp() {
    EventManager::instance->AlternateDriftExhaust(false);
    TweenFatigue(0, stamina * regenerationRatio);
}

Tween Rotater::TweenFatigue(float target, float seconds) {
    staminaTween.Kill();
    staminaTween = tween::To(this, stamina, target, seconds).SetEase(Ease::Linear);
    return staminaTween.OnUpdate(this, &Rotater::UpdateUIStaminaValue);
}

void Rotater::UpdateUIStaminaValue() {
    if (!_staminaRewarded) ShowStamina(StaminaState::Fill, 1 - stamina);
}

void Rotater::OnRewardedStart(RewardedType type) {
    if (dynoEnabled) return;
    if (type == RewardedType::SPEED) _powerRewarded = true;
    if (type == RewardedType::TIRE) SetTireBoost(true);
    if (type == RewardedType::F1) {
        _isF1Activated = true;
        ApplyStaminaUpgrade(UpgradeTypes::Stamina);
    }
}

void Rotater::OnRewardedEnded(RewardedType type) {
    // Also in the dyno league, or the boost would be waiting when the player comes back.
    if (type == RewardedType::SPEED) _powerRewarded = false;
    if (type == RewardedType::TIRE) _staminaRewarded = false;
    if (type == RewardedType::F1) _isF1Activated = false;
    if (dynoEnabled) return;

    if (type == RewardedType::SPEED) EndSpeedBoost();
    if (type == RewardedType::TIRE) SetTireBoost(false);
    if (type == RewardedType::F1) ForceRelease();
}

// The countdown is empty on both sides of the boost.
void Rotater::SetTireBoost(bool running) {
    _staminaRewarded = running;
    appliedDirftTime = 0;
    ForceRelease();
    StartRegeneration();
}

void Rotater::EndSpeedBoost() {
    _powerRewarded = false;
    isIdle ? IdleRotateAround() : DriftRotateAround();
}

void Rotater::ClearRewardeds() {
    if (_powerRewarded) EndSpeedBoost();
}

void Rotater::OnCustomizationActivityChanged(bool state) {
    _customizationEndDriftCheck = !state;
    if (state) {
        // The menu may open again before the last closing has run out.
        CancelInvoke(&Rotater::LeaveCustomization);
        _customizationActivated = true;
        EventManager::instance->SetRPM(0);
    } else {
        currentRotateSpeed = _rotateSpeedTemp;
        Invoke(&Rotater::LeaveCustomization, customizationCloseSeconds);
    }
}

void Rotater::EventManager_OnLeagueLoaded() {
    Initialize();
    IdleRotateAround();
}

// The event carries the tunings' new total, so adding it would count the earlier tunings again: the ratio is read
// whole.
void Rotater::EventManagerOnOnQuestFactorUpdate() {
    if (const auto settings = PlayerSettings::Current()) regenerationRatio = settings->RegenerationRatio();
}

void Rotater::EventManagerOnOnDynoStartEnd(bool status) {
    dynoEnabled = status;
    if (status) return;
    GetPlayerSettings();
    IdleRotateAround();
}

void Rotater::JessicaTutorialManagerOnShowBlackBGEvent() {
    ForceRelease();
    isJessicaTutorial = true;
}

}  // namespace tarnline
