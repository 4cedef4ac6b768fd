/*
 * Moves a car of the physical model by turning an engine RPM, which tweens drive, into a velocity
 * along the track. Pole position rolls the car in, the start event starts the engine, and each
 * fixed step then climbs, shifts if the car does so itself, and drives. gearBusy marks the
 * settling after a shift, when the car neither climbs nor drives; rpmRunning marks a climb already
 * begun in this gear. InitGears has to supply at least two gears, or the steps leave the car
 * alone. StopCar publishes the time and lets the car run out.
 */
#include "game/race/physical/PhysicalCarBase.h"

#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/GameUtil.h"
#include "game/presentation/effects/SkidMark.h"
#include "game/race/car/CarConfigurator.h"
#include "game/race/opponent/AICarController.h"
#include "game/race/physical/Lifter.h"
#include "game/race/stick/Gear.h"
#include "game/race/stick/GearStick.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

// A velocity of 10 units a second reads as 36 km/h.
constexpr float kmhPerUnit = 3.6f;
/// The speed at which the wheels turn by `rotateVector` times `rotateMultiplier` in a step.
constexpr float wheelReferenceSpeed = 15;
constexpr float endlessTurnSeconds = 0.5f;

constexpr float rollInLength = 15;
constexpr float rollInSeconds = 1.5f;
constexpr float rollInSpin = 5;

// In km/h, as SetSpeed takes it: about 2.2 units a second.
constexpr float launchSpeed = 8;
constexpr float ignitionSeconds = 0.2f;
constexpr Vec3 launchSquat{-3, 0, 0};
constexpr float squatHoldSeconds = 1;
constexpr float nodSeconds = 0.2f;
constexpr float nodReturnSeconds = 0.5f;

/// The first half of a climb takes this share of its time.
constexpr float firstHalfShare = 0.4f;
/// The share of the gap to the gear's speed that closes in a second.
constexpr float responsiveness = 1.33f;
// Lies above the lower edge of the shift window, so that a car that shifts itself does so just
// inside it.
constexpr float shiftIntoWindow = 50;
constexpr float tutorialTopRpm = 3100;
constexpr float shiftSeconds = 0.33f;
constexpr float secondsPerSkippedGear = 2.5f;
constexpr float runOutSeconds = 3;
constexpr Vec3 skidMarkOffset{0, -0.5f, 0};

}  // namespace

void PhysicalCarBase::Describe(Fields& fields) {
    fields("GearSystem", GearSystem)("startMove", startMove)("hasLifter", hasLifter);
    fields("WheelFL", WheelFL)("WheelFR", WheelFR)("WheelRL", WheelRL)("WheelRR", WheelRR)("wheels", wheels);
    fields("rotateMultiplier", rotateMultiplier)("rotateVector", rotateVector);
    fields("chasis", chasis)("shiftUpRotation", shiftUpRotation)("shiftDownRotation", shiftDownRotation);
    fields("engineTorque", engineTorque)("maxSpeed", maxSpeed);
    fields("maxEngineRPM", maxEngineRPM)("minEngineRPM", minEngineRPM);
    fields("gearDownEngineRPM", gearDownEngineRPM)("gearUpEngineRPM", gearUpEngineRPM);
}

void PhysicalCarBase::Awake() {
    rb = GetComponent<Rigidbody>();
    // Nod turns the body relative to this pose and back to it, so it has to be read before
    // anything tilts the body.
    chasisInitialRotation = chasis->LocalEulerAngles();
    // Worked out once: a gearDownEngineRPM of 2900 gives 2950. A later change to that field does
    // not move it.
    accMaxRPM = gearDownEngineRPM + shiftIntoWindow;
}

void PhysicalCarBase::OnEnable() {
    Listen(EventManager::OnDragStarted, &PhysicalCarBase::EventManagerOnOnDragStarted);
    Listen(EventManager::OnCallPolePosition, [this] { StartCoroutine(DriveToTheLine()); });
    // GearSystem is read only here, so a change while the car is enabled does not connect or
    // disconnect the gear clicks.
    if (GearSystem == CarGearSystem::Manuel) Listen(EventManager::OnGearClick, &PhysicalCarBase::GearClicked);
}

void PhysicalCarBase::InitGears(int totalGearCount, float maxEngineSpeed, float maxEngineTorque) {
    engineTorque = maxEngineTorque;
    maxSpeed = maxEngineSpeed;
    gearBox = BuildGearBox(totalGearCount, maxSpeed, engineTorque);
}

float PhysicalCarBase::GetSpeed() const {
    return glm::length(rb->velocity) * kmhPerUnit;
}

// Replaces the whole velocity, so sideways and vertical motion are dropped. 72 km/h becomes 20
// units a second along worldRight.
void PhysicalCarBase::SetSpeed(float kmh) {
    rb->angularVelocity = {};
    rb->angularDrag = 0;
    rb->velocity = worldRight * (kmh / kmhPerUnit);
}

// The start

Routine PhysicalCarBase::DriveToTheLine() {
    // The body stands still until the start, so moving its transform is moving the car.
    if (startMove) {
        const Tween roll = tween::MoveX(transform, transform->Position().x + rollInLength, rollInSeconds);
        while (roll.IsActive()) {
            SpinWheels(rollInSpin);
            co_await NextFrame();
        }
        // Ends tweens on the wheels themselves, such as the endless turns of RotateWheelAround,
        // which would otherwise go on past the roll-in.
        for (const auto& wheel : {WheelFL, WheelFR, WheelRL, WheelRR}) tween::Kill(wheel);
    }
    // Unlike the scripted cars, these report whether they are the opponent.
    EventManager::instance->ReadyForRace(static_cast<bool>(GetComponent<AICarController>()));
}

void PhysicalCarBase::EventManagerOnOnDragStarted() {
    isEngineStarted = true;
    // A lifter tilts the car in its low gears, so only a car without one squats: 0.2 seconds down,
    // 1 held, 0.5 back.
    if (!hasLifter) {
        tween::Sequence(chasis)
            .Append(tween::LocalRotate(chasis, launchSquat, nodSeconds))
            .AppendInterval(squatHoldSeconds)
            .Append(tween::LocalRotate(chasis, {}, nodReturnSeconds));
    }
    automaticNextGearRpm = accMaxRPM;
    StartEngine();
    // StopCar subtracts this from its own time to get the race time.
    time = Time::Now();
}

// Gears count from 0, so 1 is the second gear. The RPM starts at 0 and settles at minEngineRPM
// within 0.2 seconds, and only then does the first climb begin.
void PhysicalCarBase::StartEngine() {
    EventManager::instance->ChangeGearButtonStatus(true);
    currentGear = 1;
    SetSpeed(launchSpeed);
    engineRPM = GearSpeed = 0;
    SettleEngine(minEngineRPM, ignitionSeconds);

    if (const auto lifter = GetComponent<Lifter>()) {
        lifter->Lift(currentGear);
        EventManager::instance->EngineStatusChanged(true);
    }
}

// Each step

void PhysicalCarBase::FixedUpdate() {
    // Comes before the check below, so the wheels also turn with a car that is running out. At 30
    // units a second they turn by twice the reference amount.
    SpinWheels(glm::length(rb->velocity) / wheelReferenceSpeed);
    // It starts in second gear, and a car whose box was never built has none.
    if (!isEngineStarted || std::ssize(gearBox) < 2) return;
    if (!gearBusy && !rpmRunning) Climb();

    const bool manual = GearSystem == CarGearSystem::Manuel;
    if (manual) HoldForTutorial();
    const bool shiftsItself = !manual || GeneralSettings::Instance()->playerAutoGear;
    // A shift sets gearBusy, so Drive is left out for the rest of this step. In the top gear
    // ShiftUp changes nothing, and the car goes on driving.
    if (shiftsItself && !gearBusy && engineRPM >= automaticNextGearRpm) {
        ShiftUp();
        automaticNextGearRpm = accMaxRPM;
    }
    if (!gearBusy) Drive();
}

// Uses the gear's maxRatio as the seconds of the climb, plus what the last shift cost. From 1000
// to 9000 RPM with 5 seconds in all, it reaches 5000 after 2 and 9000 after 3 more. rpmRunning
// stays true when the top is reached, so the climb is not begun again until the engine settles or
// the tutorial holds it.
void PhysicalCarBase::Climb() {
    const float seconds = gearBox.at(static_cast<size_t>(currentGear)).maxRatio + GearSpeedConstant;
    const float halfWay = (maxEngineRPM + engineRPM) / 2;
    rpmRunning = true;
    RPMTween.Kill();
    RPMTween = tween::Sequence(this)
                   .Append(tween::To(this, engineRPM, halfWay, seconds * firstHalfShare).SetEase(Ease::Linear))
                   .Append(tween::To(this, engineRPM, maxEngineRPM, seconds * (1 - firstHalfShare)));
}

void PhysicalCarBase::HoldForTutorial() {
    if (engineRPM < accMaxRPM || engineRPM > tutorialTopRpm || DragNewTutorialManager::CheckTutorialStatus()) return;
    if (currentGear < std::ssize(gearBox) - 1) {
        // Killing the climb freezes the RPM. With rpmRunning cleared, the next step begins a new
        // climb, which is killed here again in that same step for as long as the hold lasts.
        // Afterwards the climb goes on from the held RPM.
        RPMTween.Kill();
        rpmRunning = false;
    }
    EventManager::instance->CheckTutorial();
}

void PhysicalCarBase::Drive() {
    const float top = gearBox.at(static_cast<size_t>(currentGear)).maxSpeed;
    // Has to be read first, because SetSpeed overwrites the velocity that the blend below starts
    // from.
    const Vec3 before = rb->velocity;
    // The RPM's place between 0 and maxEngineRPM picks the speed between GearSpeed and the gear's
    // top: at half the RPM, 60 and 120 km/h give 90.
    SetSpeed(GameUtil::Normalize(engineRPM, 0, maxEngineRPM, GearSpeed, top));
    // With a step of 0.02 seconds, about 2.7 percent of the gap closes each time, so the car eases
    // towards the speed instead of jumping.
    rb->velocity = Lerp(before, rb->velocity, responsiveness * Time::fixedDelta);
}

void PhysicalCarBase::SpinWheels(float amount) {
    for (const auto& wheel : wheels) wheel->Rotate(rotateVector * (rotateMultiplier * amount));
}

void PhysicalCarBase::RotateWheelAround() {
    for (const auto& wheel : {WheelFL, WheelFR, WheelRL, WheelRR}) {
        // A whole turn ends where it began, so the tween must be told to go beyond 360 degrees or
        // the wheel would have nowhere to go.
        tween::LocalRotate(wheel, rotateVector * 360.0f, endlessTurnSeconds, Turn::Beyond360)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::forever);
    }
}

// Shifting

void PhysicalCarBase::ShiftUp() {
    if (currentGear >= std::ssize(gearBox) - 1) return;
    ++currentGear;
    Nod(shiftUpRotation);
    // CalculateGearChange adds to this value, so the cost of an earlier shift has to be cleared
    // first.
    GearSpeedConstant = 0;
    CalculateGearChange();
}

void PhysicalCarBase::ShiftDown() {
    if (currentGear <= 0) return;
    --currentGear;
    Nod(shiftDownRotation);
    CalculateGearChange();
}

void PhysicalCarBase::GearClicked(Handle<Gear> gear) {
    // Clicks are dropped, not queued, while the engine settles. The range check also covers a box
    // that was never built, which has no gears.
    if (gearBusy || gear->gearID < 0 || gear->gearID >= std::ssize(gearBox)) return;
    if (gear->gearID < currentGear) {
        Nod(shiftUpRotation);
    } else {
        // currentGear is still the old one, so a shift up from index 1 asks for lift 2, and one
        // from index 2 asks for 3, which frees the body. This must come before Nod, which asks the
        // lifter whether it may move.
        if (const auto lifter = GetComponent<Lifter>()) lifter->Lift(currentGear + 1);
        Nod(shiftDownRotation);
    }
    // Still the gear being left: marks begin when the car leaves index 0 and are let go at the
    // next change from a higher gear.
    LaySkidMarks(currentGear < 1);

    const int jump = std::abs(currentGear - gear->gearID);
    // A move to a neighbouring gear costs nothing here. From index 1 to 4 the jump is 3, which
    // makes the next climb 7.5 seconds longer.
    GearSpeedConstant = jump > 1 ? secondsPerSkippedGear * static_cast<float>(jump) : 0;
    currentGear = gear->gearID;
    CalculateGearChange();
}

void PhysicalCarBase::CalculateGearChange() {
    if (gearBusy) return;
    RPMTween.Kill();
    // The present speed becomes the lower end of the new gear's range, so the car carries on from
    // where it is.
    GearSpeed = GetSpeed();
    // Must read engineRPM before SettleEngine moves it, since the timing is judged by the RPM at
    // the moment of the shift.
    GearSpeedConstant += ShiftTimingSeconds(engineRPM, {gearDownEngineRPM, gearUpEngineRPM});
    // A car at 130 km/h that goes into a gear with a top of 120 settles at the highest RPM; at 100
    // it settles at the lowest.
    const bool tooFast = GearSpeed > gearBox.at(static_cast<size_t>(currentGear)).maxSpeed;
    AskGearStick();
    SettleEngine(tooFast ? maxEngineRPM : std::min(minEngineRPM, maxEngineRPM), shiftSeconds);
}

void PhysicalCarBase::AskGearStick() const {
    // A manual car asks the scene's gear stick how long its moves take; the shift does not wait for the answers.
    const auto stick = GearStick::instance;
    if (GearSystem != CarGearSystem::Manuel || !stick) return;
    const float playerSeconds = stick->GetPlayerThreshold();
    const float aiSeconds = GeneralSettings::Instance()->playerAutoGear ? stick->GetAIThreshold(currentGear - 2) : 0;
    static_cast<void>(playerSeconds + aiSeconds);
}

// Callers stop RPMTween or start with none, so this tween alone moves the RPM. Until it completes,
// gearBusy holds back climbing, driving and clicks; rpmRunning is cleared so that the next climb
// can begin after that.
void PhysicalCarBase::SettleEngine(float target, float seconds) {
    gearBusy = true;
    rpmRunning = false;
    engineRpmTween.Kill();
    engineRpmTween = tween::To(this, engineRPM, target, seconds).SetEase(Ease::OutSine).OnComplete(this, [this] {
        gearBusy = false;
    });
}

void PhysicalCarBase::Nod(Vec3 offset) {
    // In the low gears, and while a lift or drop is still turning the car, the body is left to the
    // lifter.
    if (const auto lifter = GetComponent<Lifter>(); lifter && !lifter->CanShift()) return;
    tween::Sequence(chasis)
        .Append(tween::LocalRotate(chasis, chasisInitialRotation + offset, nodSeconds))
        .Append(tween::LocalRotate(chasis, chasisInitialRotation, nodReturnSeconds));
}

void PhysicalCarBase::LaySkidMarks(bool lay) {
    const Handle<Transform> rearWheels[] = {WheelRL, WheelRR};
    for (size_t side = 0; side < skidMarks.size(); ++side) {
        Handle<SkidMark>& mark = skidMarks[side];
        // A mark that is already laid is kept, so asking twice does not take a second one from the
        // pool. Without a spawner the wheel goes without.
        if (lay && !mark && TrailSpawner::Instance) {
            mark = TrailSpawner::Instance->Get();
            mark->transform->SetParent(rearWheels[side]);
            mark->transform->SetLocalPosition(skidMarkOffset);
        } else if (!lay && mark) {
            // Detached first, so that the mark no longer moves with the wheel. Its slot is emptied
            // as it goes back, which lets the next call fetch a new one.
            mark->transform->SetParent({});
            std::exchange(mark, {})->ReturnToPool();
        }
    }
}

void PhysicalCarBase::StopCar() {
    // Only the first call after a start gets through, so the time is published once. From here on
    // FixedUpdate no longer drives, and the velocity is left to the tween below.
    if (!std::exchange(isEngineStarted, false)) return;
    EventManager::instance->PublishRaceTime(static_cast<float>(Time::Now() - time),
                                            static_cast<bool>(GetComponent<CarConfigurator>()));
    tween::To(rb, rb->velocity, {}, runOutSeconds);
    tween::To(this, engineRPM, 0, runOutSeconds);
    // A climb still under way would pull against the fall of the RPM to 0.
    RPMTween.Kill();
    GearSpeedConstant = 0;
    if (hasLifter) EventManager::instance->EngineStatusChanged(false);
}

}  // namespace tarnline
