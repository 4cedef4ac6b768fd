/*
 * Plays the league car's drift with tweens and pays the player while the pointer is held.
 * TransformInit fetches the settings and places the car, then Initialize records its rest pose and
 * opens it to input. From then on HandleInput starts, sustains and stops the drift: StartDrift
 * sets off the body, wheels, effects and payout coroutine, and StopDrift brings them back to rest.
 * The payout's pace lives in myInterval, which upgrades and boosts rewrite even while the
 * coroutine runs. KillAll closes the car to input again, for the customization menu or when the
 * component is disabled.
 */
#include "game/garage/drift/CarController.h"

#include "engine/platform/Input.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/boot/DriftLevelManager.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/economy/income/IncomePerSecondCalculator.h"
#include "game/economy/income/MoneyTextSpawner.h"
#include "game/economy/income/TickIncome.h"
#include "game/garage/drift/DriftRules.h"
#include "game/garage/drift/PlayerSettings.h"
#include "game/presentation/effects/ParticleController.h"
#include "game/presentation/effects/SkidMark.h"
#include "game/presentation/sound/EngineSound.h"
#include "game/screens/guide/JessicaTutorialManager.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

/// Along the circle, under the drift parent.
constexpr Vec3 restHeading{0, -90, 0};
constexpr float steerDegrees = 25;
constexpr float straightenSeconds = 1;
/// The configurator stops the wheels right after it has set the car up.
constexpr float settleSeconds = 0.25f;
constexpr Vec3 skidMarkOffset{0, -0.0159f, 0};

// The payout has speeds of its own, so that a league's look can be tuned without touching its income.
constexpr float payoutBaseSpeed = 65;
constexpr float boostedLapSeconds = 2.4f;

constexpr float idleSoundSpeed = 45;
// At the top of its range, the driver feathers the throttle.
constexpr float featherDepth = 2;
constexpr double featherRate = 10;

Handle<SkidMark> LaySkidMark(Handle<Transform> anchor) {
    if (!TrailSpawner::Instance || !anchor) return nullptr;
    const Handle<SkidMark> mark = TrailSpawner::Instance->Get(anchor);
    mark->transform->SetParent(anchor);
    mark->transform->SetLocalPosition(skidMarkOffset);
    mark->gameObject->SetActive(true);
    return mark;
}

// Clears the pivot's running tween before it reads the angles, so that two turns don't pull at one
// pivot. Only y changes; x and z are kept. The tween is returned so that a caller can chain the
// next turn.
Tween Steer(Handle<Transform> pivot, float y, float seconds) {
    tween::Kill(pivot);
    const Vec3 angles = pivot->LocalEulerAngles();
    return tween::LocalRotate(pivot, {angles.x, y, angles.z}, seconds);
}

}  // namespace

CONTENT_TYPE(CarController);

void CarController::Describe(Fields& fields) {
    fields("FL", FL)("FR", FR)("RL", RL)("RR", RR)("TierFL", TierFL)("TierFR", TierFR)("chasis", chasis);
    fields("soundDriftSpeed", soundDriftSpeed)("_isF1Car", _isF1Car);
    fields("trailParentL", trailParentL)("trailParentR", trailParentR)("smokeL", smokeL);
    fields.Check(FL && FR && RL && RR && TierFL && TierFR && chasis, "needs four wheels, two pivots and a chassis");
}

void CarController::Awake() {
    Instance = this;
    engineSound = GetComponent<EngineSound>();
    std::ranges::transform(Wheels(), wheelInitialRots.begin(), [](auto wheel) { return wheel->LocalEulerAngles(); });
}

void CarController::OnEnable() {
    Listen(PubSub::On<InputEventArgs>, &CarController::HandleInput);
    Listen(EventManager::OnSetDriftSpeed, &CarController::ChangeDriftSpeed);
    Listen(EventManager::OnUpgradeCar, &CarController::ApplyPowerUpgrade);
    Listen(EventManager::OnRewardStarted, [this](RewardedType type) { SetBoost(type, true); });
    Listen(EventManager::OnRewardEnded, [this](RewardedType type) { SetBoost(type, false); });
    Listen(EventManager::OnRaceButtonClicked, &CarController::ClearRewardeds);
    Listen(EventManager::OnSceneLoaded, &CarController::EventManager_OnSceneLoaded);
    Listen(EventManager::OnLeagueLoaded, &CarController::EventManager_OnLeagueLoaded);
    Listen(EventManager::OnGameOver, [this] { gameOver = true; });
    // The car drifts from its first frame; the loading screen's end changes nothing for it.
    Listen(EventManager::OnLoadingComplete, [] {});
    Listen(JessicaTutorialManager::ShowBlackBGEvent, [this] {
        // The release has to go out before the flag is set: HandleInput drops input while the flag
        // is up, and the drift and its payout would run on.
        ForceRelease();
        isJessicaTutorialActive = true;
    });
    Listen(JessicaTutorialManager::HideBlackBGEvent, [this] { isJessicaTutorialActive = false; });
}

void CarController::OnDisable() {
    KillAll();
    // The delayed stop goes down with the garage, and the car would smoke through the race.
    ParticleController::StopParticleEvent(ParticleTypes::DriftTireSmoke);
}

void CarController::TransformInit(Vec3 initialPos, Vec3 initialScale) {
    GetPlayerSettings();
    transform->SetParent(DriftLevelManager::Instance->playerDriftParent);
    transform->SetLocalPosition(_isF1Car ? settings->f1DriftPosition : initialPos);
    transform->SetLocalEulerAngles(restHeading);
    transform->SetLocalScale(initialScale);
}

void CarController::GetPlayerSettings() {
    settings = PlayerSettings::Current();
    // The best interval is the one at top speed: with 90 degrees a second and 4 payouts a lap, 360
    // / 90 / 4 = 1 second.
    IncomePerSecondCalculator::SetBestIntervalEvent(
        PayoutInterval(settings->maxDriftRotateSpeed, settings->moneyCollectCount));
}

void CarController::Initialize() {
    // Movement takes the car's present local position as its rest, so the car must have been
    // placed by now.
    movement.emplace(transform);
    _initialized = true;
    // A car that comes back to the garage drives again, though it was the one that saw the race end.
    gameOver = false;
    chasisInitialRot = chasis->LocalEulerAngles();
    // Never without an interval, though the pivot may be standing still and reporting nothing.
    currentDriftSpeed = PayoutSpeed();
    SetInterval(currentDriftSpeed);
    SpinWheelsIdly();
    StartCoroutine(Settle());
}

Routine CarController::Settle() {
    co_await Seconds(settleSeconds);
    SetInterval(currentDriftSpeed);
    SpinWheelsIdly();
}

// Leaves `movement` in place, so that closing the menu can take the car up again. The delayed
// effects run on CoroutineStarter and are not stopped here; it is the `_initialized` check in
// DrawTrailsAndPlaySmoke that keeps them from starting smoke.
void CarController::KillAll() {
    _initialized = false;
    if (movement) movement->KillAll();
    KillWheelTweens();
    StopAllCoroutines();
}

void CarController::KillWheelTweens() {
    for (const auto& part : {FL, FR, RL, RR, TierFL, TierFR, trailParentL, trailParentR, chasis}) tween::Kill(part);
    // The wheels go back to the angles recorded in Awake, the pivots to zero. The spin loops
    // forever, so it has to be killed before this or it would turn the wheels on.
    for (size_t i = 0; i < wheelCount; ++i) {
        if (const auto wheel = Wheels()[i]) wheel->SetLocalEulerAngles(wheelInitialRots[i]);
    }
    for (const auto& pivot : {TierFL, TierFR}) {
        if (pivot) pivot->SetLocalEulerAngles(Vec3(0));
    }
}

void CarController::OnCustomizationActivityChanged(bool state) {
    if (state) return KillAll();
    if (!movement || !IsActiveAndEnabled()) return;
    _initialized = true;
    StopDrift();
}

void CarController::EventManager_OnLeagueLoaded() {
    if (_isF1Car && movement) movement->SetInitialPos(PlayerSettings::Current()->f1DriftPosition);
    SpinWheelsIdly();
}

void CarController::EventManager_OnSceneLoaded(Scenes scene) {
    if (scene == Scenes::DRIFT) SpinWheelsIdly();
}

void CarController::HandleInput(const InputEventArgs& input) {
    if (!_initialized || isJessicaTutorialActive) return;
    // Acted on at the next input event. Killing the movement leaves the body where it is instead
    // of sending it back to rest.
    if (gameOver) {
        DrawTrailsAndPlaySmoke(false);
        Straighten();
        movement->KillAll();
        return;
    }
    if (input.onMouseDown) StartDrift();
    if (input.onMouseHold) movement->CustomDrift();
    if (input.onMouseUp) StopDrift();
}

void CarController::StartDrift() {
    movement->Drift(settings->driftRotation, settings->driftRotateDuration, EffectsAction(true),
                    settings->vfxStartTime);
    RotateChasis(true);
    // The front wheels turn to 25 first and swing over to -25 when that is done. RotateWheel hands
    // back the left pivot's tween, and the second step hangs on that one alone.
    RotateWheel(steerDegrees, settings->wheelRightRotateDuration).OnComplete(this, [this] {
        RotateWheel(-steerDegrees, settings->wheelLeftRotateDuration);
    });
    SpinWheels(settings->driftWheelRotateAroundDuration);
    // A second press without a release between would otherwise start another loop and pay twice.
    if (!collectMoneyRoutine.IsRunning()) collectMoneyRoutine = StartCoroutine(CollectMoney());
}

void CarController::StopDrift() {
    movement->StopDrift(restHeading, settings->driftStopDuration, EffectsAction(false), settings->vfxStopTime);
    SpinWheelsIdly();
    Straighten();
}

void CarController::Straighten() {
    RotateChasis(false);
    RotateWheel(0, straightenSeconds);
    // The next hold waits moneyCollectStartInterval afresh, so a hold shorter than that earns
    // nothing.
    collectMoneyRoutine.Stop();
}

void CarController::SpinWheels(float secondsPerTurn) {
    for (const auto& wheel : Wheels()) {
        tween::Kill(wheel);
        tween::LocalRotate(wheel, wheel->LocalEulerAngles() + worldRight * 360.0f, secondsPerTurn, Turn::Beyond360)
            // Linear, or each turn of the loop would slow down before the next one starts.
            .SetEase(Ease::Linear)
            .SetLoops(Tween::forever);
    }
}

void CarController::SpinWheelsIdly() {
    if (settings) SpinWheels(settings->idleWheelRotateAroundDuration);
}

Tween CarController::RotateWheel(float y, float time) {
    Steer(TierFR, y, time);
    return Steer(TierFL, y, time);
}

void CarController::RotateChasis(bool side) {
    tween::Kill(chasis);
    const Vec3 angles = chasis->LocalEulerAngles();
    tween::LocalRotate(chasis, side ? Vec3(angles.x, angles.y, 0) : chasisInitialRot, straightenSeconds);
}

std::function<void()> CarController::EffectsAction(bool isDraw) {
    // Holds the car by Handle, as the delay runs elsewhere and may end after the car is gone. Then
    // only the smoke is left to stop.
    return [car = Handle(this), isDraw] {
        if (car) return car->DrawTrailsAndPlaySmoke(isDraw);
        ParticleController::StopParticleEvent(ParticleTypes::DriftTireSmoke);
    };
}

void CarController::DrawTrailsAndPlaySmoke(bool isDraw) {
    // The start comes vfxStartTime late. If the pointer has been let go by then, it counts as a
    // stop, so a quick tap leaves no smoke running.
    if (!isDraw || !Input::Pointer().held) {
        DetachTrails();
        return ParticleController::StopParticleEvent(ParticleTypes::DriftTireSmoke);
    }
    if (!_initialized) return;
    // Marks still held must go back first, or t1 and t2 would be overwritten and those marks would
    // not return to the pool.
    DetachTrails();
    if (_isF1Car) {
        t1 = LaySkidMark(trailParentL);
        t2 = LaySkidMark(trailParentR);
        if (smokeL) smokeL->Play();
    }
    ParticleController::PlayParticleEvent(ParticleTypes::DriftTireSmoke);
}

// Empties both handles before it returns the marks, so a second call finds nothing and no mark is
// returned twice. Without a parent, a mark no longer follows the car.
void CarController::DetachTrails() {
    for (const auto& mark : {std::exchange(t1, {}), std::exchange(t2, {})}) {
        if (!mark) continue;
        mark->transform->SetParent({});
        mark->ReturnToPool();
    }
}

// Two speeds part ways here: `s` drives the sound, while the payout's speed is worked out afresh.
// myInterval is not touched; it follows when an upgrade calls SetInterval.
void CarController::ChangeDriftSpeed(float s) {
    if (!settings) return;
    currentDriftSpeed = PayoutSpeed();

    const auto bonuses = DriftBonuses::Current();
    const float top = _isF1Car ? settings->maxDriftRotateSpeed
                               : soundDriftSpeed + static_cast<float>(bonuses.powerLevel - 1) + bonuses.tunedSpeed;
    EventManager::instance->SetMaxRPM(idleSoundSpeed, top);
    const float feather = featherDepth * static_cast<float>(std::sin(featherRate * Time::Now()));
    // The throttle is feathered only when `s` equals `top` exactly: with a top of 84, the reported
    // value then swings between 82 and 86.
    EventManager::instance->SetRPM(s == top ? s + feather : s);
}

float CarController::PayoutSpeed() const {
    if (_isF1Car || _powerRewarded) return settings->maxDriftRotateSpeed;
    // Power level 5 with 2 tuned gives 65 + 7 = 72 degrees a second; at 5 payouts a lap,
    // SetInterval turns that into 360 / 72 / 5 = 1 second.
    return payoutBaseSpeed + DriftBonuses::Current().Speed();
}

void CarController::SetInterval(float speed) {
    myInterval = PayoutInterval(speed, settings->moneyCollectCount);
}

Routine CarController::CollectMoney() {
    co_await Seconds(settings->moneyCollectStartInterval);
    IncomePerSecondCalculator::SetIntervalTimeEvent(myInterval);
    for (;;) {
        PayTick();
        EventManager::instance->SendHapticPulse(HapticType::Light);
        // Reads myInterval anew on each round, so a change takes effect once the wait under way
        // has ended.
        co_await Seconds(myInterval);
    }
}

void CarController::PayTick() {
    // The texts go with the garage, which the car outlives by a moment.
    if (GeneralSettings::Instance()->MoneyTextAB() || !MoneyTextSpawner::Instance) {
        const double amount = CalculateIncome(1);
        IncomePerSecondCalculator::SetCurrentIncomeEvent(amount);
        EventManager::instance->AddCoin(amount, false);
    } else {
        const auto text = MoneyTextSpawner::Instance->Get();
        text->transform->SetPosition(chasis->Position());
        text->Init(_incomeRewarded, _isF1Car, false, 1);
    }
}

double CarController::CalculateIncome(float multiplier) const {
    return TickIncome::Current(_incomeRewarded, _isF1Car).Amount(multiplier);
}

// The speed is that of the last physics step, so the interval lags one level behind.
void CarController::ApplyPowerUpgrade(UpgradeTypes type) {
    if (type != UpgradeTypes::Power || !settings) return;
    SetInterval(currentDriftSpeed);
    IncomePerSecondCalculator::SetIntervalTimeEvent(myInterval);
}

// The flags follow the event's state rather than flip: a boost that ends after the race button has cleared them
// would otherwise turn them back on, and pay double or drift at the boosted pace until the next boost.
void CarController::SetBoost(RewardedType type, bool running) {
    if (type == RewardedType::INCOME) _incomeRewarded = running;
    // Repeats are dropped: a second start could save the boosted speed as the old one, and an end
    // without a start would set the interval from an `oldDriftSpeed` that may still be 0.
    if (type != RewardedType::SPEED || running == _powerRewarded || !settings) return;

    _powerRewarded = running;
    if (running) {
        oldDriftSpeed = currentDriftSpeed;
        // The boosted lap is 2.4 seconds whatever the car's speed: 5 payouts come 0.48 seconds
        // apart.
        myInterval = boostedLapSeconds / static_cast<float>(settings->moneyCollectCount);
    } else {
        SetInterval(oldDriftSpeed);
    }
}

void CarController::ClearRewardeds() {
    SetBoost(RewardedType::INCOME, false);
    SetBoost(RewardedType::SPEED, false);
}

}  // namespace tarnline
