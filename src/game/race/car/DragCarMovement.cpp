/*
 * Runs a car through a drag race by tweening `engineRPM`, reading the speed off a curve in each
 * frame and sliding the car by it. `Initialize` has to come before `DragStart`, which begins the
 * launch. After that, a shift lets the engine fall to the rpm that fits the held speed, and
 * `GearRoutine` starts the next climb. `StartStopCarRoutine` leads to the braking. Climb, fall,
 * limiter and braking share `rpmTween`, so starting one replaces another.
 */
#include "game/race/car/DragCarMovement.h"

#include <fmt/format.h>

#include "game/core/events/EventManager.h"
#include "game/core/util/Logger.h"
#include "game/presentation/effects/ExhaustFX.h"
#include "game/race/car/GearProperties.h"
#include "game/race/car/SuspensionController.h"
#include "game/race/car/WheelRotater.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"

namespace tarnline {
namespace {

/// Of the first climb.
constexpr float squatShare = 0.33f;
/// The driven wheels' degrees a frame for each km/h, while they slip.
constexpr float skidSpin = 4.5f;
constexpr float brakeRpmPerSecond = 3000;

}  // namespace

void DragCarMovement::OnEnable() {
    Listen(EventManager::OnSceneLoaded, &DragCarMovement::SceneLoaded);
    Listen(EventManager::OnDragPaused, &DragCarMovement::PauseHandler);
}

// The player's car outlives the race, and may have left it before it had braked.
void DragCarMovement::SceneLoaded(Scenes scene) {
    _isDragScene = scene == Scenes::DRAG;
    engineStart = paused = nitroActive = false;
    speed = engineRPM = 0;
    rpmTween.Kill();
    StopAllCoroutines();
}

void DragCarMovement::Initialize() {
    // Has to run first, since the next lines read `gear`.
    GearSetter();
    maxEngineRPM = gear->maxRPM;
    minEngineRPM = gear->minRPM;
    wheelRotater = GetComponent<WheelRotater>();
    suspensionController = GetComponent<SuspensionController>();
    exhaustFx = GetComponent<ExhaustFX>();

    raceComplete = crossed = shiftUpAvailable = engineStart = clutch = false;
    launch = true;
    currentGear = 0;
    engineRPM = speed = tempRpm = gearRPM = posGearRPM = gearSpentTime = 0;
}

float DragCarMovement::SpeedConstant() {
    return GearProperties::Instance()->speedConstant;
}

void DragCarMovement::SetPowerLevel(int level) {
    // The upper bound matters to the climb: `GearProperties` checks that the time saved at the
    // highest level stays below the whole.
    powerUpgradeLevel = std::clamp(level, 0, GearProperties::Instance()->maxUpgradeCount);
}

void DragCarMovement::SetCurveWithPowerLvl() {
    // Level 5 at 0.02 a level multiplies the speeds by 1.1. The curve is built afresh from the
    // gear box's own, so gains do not pile up.
    const float gain = GearProperties::Instance()->speedUpgradeConstant * static_cast<float>(powerUpgradeLevel);
    gearCurve = SetCurveLinear(gear->GetCurveByGearId(currentGear), 1 + gain, 0, false);
}

// The launch

void DragCarMovement::DragStart() {
    gearSystemActive = false;
    engineStart = true;
    Launched();
    OnRaceStart();
    PreLaunch();
}

void DragCarMovement::PreLaunch() {
    // With 4000 rpm held at the signal, 4000 is both graded and set as the end of the launch, and
    // the engine starts again from 0. This must precede `SetGear`, whose penalty reads `gearRPM`
    // and `launch`.
    gearRPM = tempRpm = std::exchange(engineRPM, 0);
    shiftUpAvailable = false;
    launch = true;
    currentGear = 0;
    SetCurveWithPowerLvl();
    SetGear(0);
    StopAllCoroutines();
    // Needs the `rpmTime` that `SetGear` has just worked out.
    if (suspensionController) suspensionController->OnLaunch(rpmTime * squatShare, true);
}

void DragCarMovement::Launch() {
    launch = false;
    shiftUpAvailable = true;
}

// Each frame

void DragCarMovement::Update() {
    if (paused || !_isDragScene || !engineStart) return;
    gearSpentTime += Time::Delta();
    CarEngine();
}

void DragCarMovement::CarEngine() {
    launch ? RunLaunch() : RunGear();
    if (!launch && wheelRotater) wheelRotater->RotateUpdate(GetInstantSpeed());
    transform->Translate(worldRight * (GetInstantSpeed() * Time::Delta()), Space::World);
}

void DragCarMovement::RunLaunch() {
    if (wheelRotater) {
        const bool slipping = engineRPM < GearProperties::Instance()->skidMaxRPM;
        wheelRotater->SkidUpdateRear(slipping ? speed * skidSpin : GetInstantSpeed());
        wheelRotater->SkidUpdateFront(GetInstantSpeed());
    }
    speed = gearCurve.Evaluate(engineRPM);

    // A signal given at 500 rpm with a minimum of 1000 does not end the launch at 500: `tempRpm`
    // follows the engine up, and the launch ends on reaching 1000. Given at 4000, it ends at 4000.
    if (engineRPM >= minEngineRPM) gearSystemActive = true;
    if (!gearSystemActive) {
        tempRpm = std::max(tempRpm, engineRPM);
    } else if (engineRPM >= tempRpm) {
        Launch();
    }
}

// The limiter stays out of a fall and of the braking, whose tween it would replace.
void DragCarMovement::RunGear() {
    if (raceComplete) {
        speed = brakeCurve.Evaluate(engineRPM);
    } else if (!clutch) {
        speed = gearCurve.Evaluate(engineRPM);
        if (engineRPM >= GearProperties::Instance()->shiftRpmMax - 1) RpmLimiter();
    }
}

// One swing down and up. Back at the top, `RunGear` starts the next, until a shift or the braking
// takes over the tween.
void DragCarMovement::RpmLimiter() {
    const GearProperties* rules = &*GearProperties::Instance();
    TweenRpm(rules->shiftRpmMin, rules->shiftRevTime).OnComplete(this, [this, rules] {
        TweenRpm(rules->shiftRpmMax, rules->shiftRevTime);
    });
}

// The climb

Tween DragCarMovement::TweenRpm(float target, float seconds, Ease ease) {
    // While paused, nothing is started and the returned tween is empty.
    if (paused) return {};
    rpmTween.Kill();
    return rpmTween = tween::To(this, engineRPM, target, seconds).SetEase(ease);
}

void DragCarMovement::SetGear(int gearId) {
    if (raceComplete) return;
    currentGear = gearId;
    SetRpmTimeWithPowerLvl(false);
}

void DragCarMovement::SetRpmTimeWithPowerLvl(bool status) {
    if (currentGear >= totalGear()) return Logger::Error(fmt::format("gear.gears.Count {0} {0}", totalGear()));

    const GearProperties& rules = *GearProperties::Instance();
    const float gearSeconds =
        gear->gears.at(static_cast<size_t>(currentGear)).time * (nitroActive ? rules.nitroMultiplier : 1);
    // A gear of 4 s, entered at 4000 rpm with a top of 7200 and a span of 8000, takes 4 * 0.5 *
    // 0.9 = 1.8 s. A saving of 10 percent leaves 1.62 s. The penalty comes after that, because a
    // later gear's is a percentage of this reduced time.
    rpmTime = ClimbSeconds(gearSeconds, posGearRPM, rules.shiftRpmMax, maxEngineRPM);
    rpmTime *= 1 - rules.timeUpgradeConstant * static_cast<float>(powerUpgradeLevel);
    rpmTime += Penalty(status);

    if (status) {
        // The whole climb is timed anew and the part already driven is taken off: if nitro cuts
        // 1.62 s to 0.81 s after 0.3 s, 0.51 s remain. `gearSpentTime` runs on, so another change
        // still counts from the start of the climb.
        rpmTime = remainingGearTime = rpmTime - gearSpentTime;
    } else {
        gearSpentTime = 0;
    }
    TweenRpm(rules.shiftRpmMax, rpmTime);
}

float DragCarMovement::Penalty(bool nitroChanged) const {
    const GearProperties& rules = *GearProperties::Instance();
    // Tested before `nitroChanged`, so nitro during the launch does not wipe out a bad start.
    if (launch) {
        if (rules.playerAutomatic || rules.autoMode() || !DragNewTutorialManager::GetTutorialStatus()) return 0;
        return rules.launchPunishmentConst * static_cast<float>(PenaltyGrade(gearRPM, rules.LaunchWindow()));
    }
    // Nitro wipes out a bad shift.
    if (nitroChanged) return 0;
    // `currentGear` is already the new gear, and the shift is graded by the window of the one just
    // left. Grade 2 at 5 percent adds 0.2 s to a climb of 2 s.
    const int grade = PenaltyGrade(gearRPM, rules.GetShiftBoundsByGearID(currentGear - 1).Window());
    return rpmTime * static_cast<float>(grade) * rules.gearPunishmentPerctange / 100;
}

int DragCarMovement::GetRpmAccuracy(float minPerfect, float maxPerfect, float boundMin, float boundMax) const {
    return PenaltyGrade(gearRPM, {minPerfect, maxPerfect}, boundMin, boundMax);
}

// Shifting

bool DragCarMovement::IsShiftDue() const {
    return engineRPM > GearProperties::Instance()->GetPerfectMidRpm(currentGear);
}

void DragCarMovement::ShiftUp(int) {
    BeginShift();
}

void DragCarMovement::BeginShift() {
    if (raceComplete || crossed || !shiftUpAvailable) return;
    shiftUpAvailable = false;
    Clutch();
    // Taken before the fall begins, as this is the speed to be graded.
    gearRPM = engineRPM;

    SetCurveWithPowerLvl();
    inverseCurve = Inverted(gearCurve);
    // Finds where the new gear gives the speed the car already has, so that the speed does not
    // jump when the clutch ends. On a line from 3500 rpm at 20 km/h to 8000 rpm at 45 km/h, 30
    // km/h gives 5300 rpm.
    posGearRPM = inverseCurve.Evaluate(speed);
    TweenRpm(posGearRPM, gear->gearNeedleTime);

    if (suspensionController) suspensionController->ShiftUpAnimation();
    if (exhaustFx) exhaustFx->StartExhaustFlameDrag();
    // After `NoThrsshold` an older `GearRoutine` may still be waiting, and it would end this new
    // shift too early.
    StopAllCoroutines();
    StartCoroutine(GearRoutine());
}

Routine DragCarMovement::GearRoutine() {
    co_await Seconds(gear->gearNeedleTime);
    ClutchEnd();
    GearUpEnd();
    co_await Seconds(gear->gearThreshold);
    shiftUpAvailable = true;
}

void DragCarMovement::ClutchEnd() {
    clutch = false;
    SetGear(currentGear);
}

// Does the work of `GearRoutine` without its two waits.
void DragCarMovement::NoThrsshold() {
    ClutchEnd();
    GearUpEnd();
    shiftUpAvailable = true;
}

// The finish

void DragCarMovement::StartStopCarRoutine(float time) {
    crossed = true;
    StartCoroutine(StopCarRoutine(time));
}

Routine DragCarMovement::StopCarRoutine(float time) {
    OnRaceEnd();
    co_await Seconds(time);
    StopCar();
}

void DragCarMovement::StopCar() {
    // From here `RunGear` reads the brake's curve, and `SetGear` and `BeginShift` do nothing.
    raceComplete = true;
    gear->SetBrakeSpeed(speed);
    brakeCurve = gear->brakeGear.gearCurve;
    // From 6000 rpm the braking takes 2 s.
    rpmTime = engineRPM / brakeRpmPerSecond;
    TweenRpm(0, rpmTime, Ease::OutSine).OnComplete(this, &DragCarMovement::RaceComplete);
    if (suspensionController) suspensionController->OnBrake(rpmTime, true);
}

void DragCarMovement::RaceComplete() {
    // Makes `Update` return early, so the car stays where it stopped.
    _isDragScene = false;
}

// Resuming starts no tween: the tutorial shifts right after it, and that does.
void DragCarMovement::PauseHandler(bool status) {
    // Turns a start moment into a duration and back, so pausing and resuming must alternate.
    // Started at 10 and paused at 14, it holds 4; resumed at 20, it holds 16, as if the race had
    // begun then.
    raceTime = Time::Now() - raceTime;
    paused = status;
    rpmTween.Kill();
}

}  // namespace tarnline
